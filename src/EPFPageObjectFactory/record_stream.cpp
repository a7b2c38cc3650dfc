#include "EPFPageObjectFactory/record_stream.h"

#include <shlwapi.h>

#include <new>

#include "com/component.h"
#include "shared/lib/ku_error.h"
#include "shared/lib/variant_util.h"

namespace vellumar {
namespace {

constexpr USHORT kEndTag = 0;

ComPtr<IStream> StreamOf(const VARIANT& data) {
  const SAFEARRAY* const bytes = VectorOf(data, VT_UI1);
  if (!bytes) ThrowErrorMessageAt(E_INVALIDARG, L"The data must be a one-dimensional array of bytes.");
  ComPtr<IByteArray> holder;
  CheckHResultAt(CoCreateInstance(CLSID_ByteArray, nullptr, CLSCTX_ALL, IID_PPV_ARGS(holder.GetAddressOf())));
  CheckHResultAt(holder->LoadFromSafeArray(const_cast<SAFEARRAY*>(bytes), /*TakeOver=*/VARIANT_FALSE));
  ComPtr<IStream> stream;
  CheckHResultAt(holder.As(&stream));
  return stream;
}

// Lends the reader a stream for the length of one read.
class Attachment {
 public:
  Attachment(IRecordReader& reader, IStream* stream) : reader_(reader) { CheckHResultAt(reader.Attach(stream)); }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  // The interface has no way to detach, and a host's own reader need not accept null.
  ~Attachment() {
    const ComPtr<IStream> empty = Adopt(SHCreateMemStream(nullptr, 0));
    if (empty) reader_.Attach(empty.Get());
    SetErrorInfo(0, nullptr);
  }

 private:
  IRecordReader& reader_;
};

// A record whose header cannot be read has no tag to be named by, so its predecessor is named.
std::optional<USHORT> TagAfter(const RecordID& previous, RecordReader& in) {
  try {
    return in.NextRecord();
  } catch (const _com_error& error) {
    std::wstring text = L"Record " + std::to_wstring(previous.ordinal + 1);
    if (previous.ordinal > 0) text += L" (after tag " + std::to_wstring(previous.tag) + L")";
    ThrowComErrorAt(error, (text + L": " + DescriptionOf(error).c_str()).c_str());
  }
}

void DispatchRecord(const RecordID& record, RecordReader& in, const RecordStream::Dispatcher& dispatch) {
  try {
    if (dispatch(record, in) == Unread::kSkip) in.SkipRest();
  } catch (const _com_error& error) {
    ThrowComErrorAt(error, record.Describe(DescriptionOf(error).c_str()).c_str());
  } catch (const std::bad_alloc&) {
    ThrowErrorMessageAt(E_FAIL, record.Describe(L"There is no memory for the record.").c_str());
  }
}

}  // namespace

std::wstring RecordID::Describe(const wchar_t* reason) const {
  return L"Record " + std::to_wstring(ordinal) + L" (tag " + std::to_wstring(tag) + L"): " + reason;
}

void RequireComplete(bool complete, std::source_location where) {
  if (!complete) ThrowErrorMessageAt(E_FAIL, L"The record ends before one of its fields.", where);
}

void RecordStream::ReadRecordStream(const VARIANT& data, const Dispatcher& dispatch) {
  SetErrorInfo(0, nullptr);  // What an earlier call left on the thread must not describe a failure of this one.
  const ComPtr<IStream> stream = StreamOf(data);
  if (!reader_) reader_ = CreateComponent<IRecordReader>(CLSID_RecordReader, L"ORVA");
  const Attachment attachment(*reader_.Get(), stream.Get());
  RecordReader in(*reader_.Get());
  RecordID record;
  while (const std::optional<USHORT> tag = TagAfter(record, in)) {
    if (*tag == kEndTag) break;
    record = {*tag, record.ordinal + 1};
    DispatchRecord(record, in, dispatch);
  }
}

}  // namespace vellumar
