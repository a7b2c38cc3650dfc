/*
 * Walks a stream of records, each a tag and a length followed by a body, and reads typed fields
 * from the current body. Attach comes first, then NextRecord for each record, with the field reads
 * and ReadNestedRecordHeader in between. Every read is held to the end of the current body. A
 * field that does not fit is reported through the end flag with S_OK, whereas a record that
 * overruns its container is an error.
 */
#include <cstdint>

#include "com/reserved_slots.h"
#include "companions/classes.h"
#include "companions/stream_window.h"

namespace vellumar {
namespace {

// Reads the encoding of docs/wire-format.md, in which a field has the bytes that its value has in memory.
class WireRecordReader final
    : public WithReservedSlots<Implements<INestedRecordReader, IRecordReader, ISupportErrorInfo>> {
 public:
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override {
    return iid == __uuidof(IRecordReader) || iid == __uuidof(INestedRecordReader) ? S_OK : S_FALSE;
  }

  STDMETHODIMP Attach(IStream* stream) override {
    if (!stream) return E_POINTER;
    // Cleared before the window is attached. If attaching fails, the window has size zero as well,
    // so NextRecord reports the end of the stream.
    position_ = body_end_ = record_end_ = 0;
    return AtBoundary([&] { window_.Attach(*stream); });
  }

  STDMETHODIMP NextRecord(USHORT* tag, USHORT* end_of_stream) override {
    if (!tag || !end_of_stream) return E_POINTER;
    // Jumps to the end of the outer record, whatever was left unread in it or in its nested
    // records. With position and body end equal, nothing remains to be read if no record follows.
    position_ = body_end_ = record_end_;
    *tag = 0;
    *end_of_stream = position_ == window_.size();
    if (*end_of_stream) return S_OK;
    return AtBoundary([&] {
      *tag = EnterRecord(window_.size(), L"The data ends inside the record.");
      // Kept separately because a nested header moves body_end_ inwards, and NextRecord still
      // needs the outer end.
      record_end_ = body_end_;
    });
  }

  STDMETHODIMP ReadNestedRecordHeader(USHORT* tag, ULONG* length) override {
    if (!tag || !length) return E_POINTER;
    // The current body is the limit, so a nested record cannot reach beyond the one around it.
    // From here on the remaining length counts the nested body.
    return AtBoundary([&] {
      *tag = EnterRecord(body_end_, L"The record ends inside its nested record.");
      *length = Remaining();
    });
  }

  STDMETHODIMP GetRemainingLength(ULONG* length) override {
    if (!length) return E_POINTER;
    *length = Remaining();
    return S_OK;
  }

  STDMETHODIMP Skip(ULONG count) override {
    return AtBoundary([&] {
      if (count > Remaining()) ThrowErrorMessageAt(E_INVALIDARG, L"The record has fewer bytes left to skip.");
      position_ += count;
    });
  }

  STDMETHODIMP ReadBytes(BYTE* buffer, ULONG count, USHORT* end) override {
    if (!end || (!buffer && count > 0)) return E_POINTER;
    *end = count > Remaining();
    // A field that is too long leaves both the buffer and the position untouched, so the caller
    // can still read something shorter.
    if (*end || count == 0) return S_OK;
    return AtBoundary([&] {
      window_.Read(position_, buffer, count);
      position_ += count;
    });
  }

  STDMETHODIMP ReadString(BSTR* value, USHORT* end) override {
    if (!value || !end) return E_POINTER;
    *value = nullptr;
    *end = true;
    uint32_t length = 0;
    if (Remaining() < sizeof length) return S_OK;
    return AtBoundary([&] {
      window_.Read(position_, &length, sizeof length);
      // Dividing the space avoids multiplying an unchecked length, which could overflow. With 10
      // bytes remaining, (10 - 4) / 2 allows 3 characters. A length of 4 returns with the end flag
      // set, a null string and the position still before the length.
      if (length > (Remaining() - sizeof length) / sizeof(wchar_t)) return;
      Bstr text = Bstr::Adopt(SysAllocStringLen(nullptr, length));
      if (!text.Get()) ThrowErrorAt(E_OUTOFMEMORY);
      window_.Read(position_ + sizeof length, text.Get(), length * sizeof(wchar_t));
      // Moves only after both reads have succeeded, so a failure leaves the position at the start
      // of the string.
      position_ += sizeof length + length * sizeof(wchar_t);
      *value = text.Detach();
      *end = false;
    });
  }

  STDMETHODIMP ReadFlagByte(BYTE* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadUInt8(BYTE* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadInt8(signed char* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadInt16(short* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadUInt16(USHORT* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadIndex16(USHORT* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadInt32(long* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadUInt32(ULONG* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadLong(long* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadEnum(long* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadCoordinate(long* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadPoint(POINT* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadSize(SIZE* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadRect(RecordRect* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadDouble(double* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadDateValue(DATE* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadTimeValue(DATE* value, USHORT* end) override { return ReadField(value, end); }
  STDMETHODIMP ReadDateTimeValue(DATE* value, USHORT* end) override { return ReadField(value, end); }

 private:
  // Packed because the stream has no gap between the two fields. Natural alignment would put two
  // bytes of padding after the tag.
  struct [[gnu::packed, gnu::gcc_struct]] Header {
    uint16_t tag;
    uint32_t length;
  };
  static_assert(sizeof(Header) == 6);

  ULONG Remaining() const { return static_cast<ULONG>(body_end_ - position_); }

  template <class T>
  HRESULT ReadField(T* value, USHORT* end) {
    return ReadBytes(reinterpret_cast<BYTE*>(value), sizeof(T), end);
  }

  // Moves into the body of the record that starts here and must end by the limit. Answers its tag.
  USHORT EnterRecord(uint64_t limit, const wchar_t* if_cut_short) {
    Header header{};
    const uint64_t body = position_ + sizeof header;
    if (body <= limit) window_.Read(position_, &header, sizeof header);
    // A header that does not fit was not read and its length is zero, but body alone then exceeds
    // the limit. From position 0 with a limit of 20, a length of 14 ends at 6 + 14 = 20 and
    // passes, while 15 raises. The members change after this test, so a failed call moves nothing.
    if (body + header.length > limit) ThrowErrorMessageAt(STG_E_READFAULT, if_cut_short);
    position_ = body;
    body_end_ = body + header.length;
    return header.tag;
  }

  StreamWindow window_;
  // Offsets in the stream, in this order. The body is the record's own or that of a record nested in it.
  uint64_t position_ = 0, body_end_ = 0, record_end_ = 0;
};

}  // namespace

constinit const ClassOf<INestedRecordReader> kRecordReader =
    Define<WireRecordReader>(CLSID_RecordReader, L"RecordReader");

}  // namespace vellumar
