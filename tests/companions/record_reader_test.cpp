/*
 * Tests a reader of records that start with a tag and a length, over a stream supplied by the
 * caller. StreamBuilder makes the bytes, CallersStream serves them with limits and faults that a
 * test can set, and the fixture attaches the stream to the reader. Next has to enter a record
 * before its fields are read, and the fields come in the order in which they were written. A
 * record that runs out sets the `end` flag, while damage shows as a failed HRESULT.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "com/implements.h"
#include "support/client.h"
#include "support/stream_builder.h"

namespace vellumar::test {
namespace {

using I = INestedRecordReader;

// A caller's own stream, with no more than the reader needs.
class CallersStream final : public Implements<IStream> {
 public:
  explicit CallersStream(std::vector<uint8_t> content) : bytes(std::move(content)) {}

  STDMETHODIMP Read(void* buffer, ULONG count, ULONG* read) override {
    ++reads;
    *read = std::min<ULONG>({count, most_per_read, static_cast<ULONG>(bytes.size() - position)});
    std::copy_n(bytes.begin() + position, *read, static_cast<uint8_t*>(buffer));
    position += *read;
    // The bytes and their count are handed over even when this is a failure, so a reader that
    // ignored the result would take them for good data.
    return read_result;
  }
  STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* now) override {
    // Without seeking, the reader has to start where the stream stands.
    if (!can_seek) return E_NOTIMPL;
    position = (origin == STREAM_SEEK_END ? bytes.size() : 0) + move.LowPart;
    if (now) now->QuadPart = position;
    return S_OK;
  }

  STDMETHODIMP Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
  STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
  STDMETHODIMP Commit(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP Revert() override { return E_NOTIMPL; }
  STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }

  // Tests change these fields directly, some of them after Attach.
  std::vector<uint8_t> bytes;
  size_t position = 0;
  bool can_seek = true;
  ULONG most_per_read = ULONG_MAX;
  HRESULT read_result = S_OK;
  int reads = 0;
};

class BundledReader : public testing::Test {
 protected:
  // A tag lies between 0 and 65535, so it cannot be mistaken for this.
  static constexpr int kEndOfStream = -1;

  // The stream is returned so that a test can damage it once it is attached. Attaching again
  // replaces the stream before it.
  ComPtr<CallersStream> Attach(std::vector<uint8_t> bytes) {
    auto stream = Make<CallersStream>(std::move(bytes));
    Ok(reader_->Attach(stream.Get()));
    return stream;
  }

  // The tag, kEndOfStream or the failure.
  long Next() {
    USHORT tag = 0, end = 0;
    const HRESULT result = reader_->NextRecord(&tag, &end);
    return FAILED(result) ? result : end ? kEndOfStream : tag;
  }

  template <class T>
  T Field(HRESULT (STDMETHODCALLTYPE IRecordReader::*read)(T*, USHORT*)) {
    T value{};
    // The flag starts out set, so a reader that forgets to write it fails the check. EndsBefore
    // starts from 0 for the same reason.
    USHORT end = 1;
    Ok((reader_.Get()->*read)(&value, &end));
    EXPECT_FALSE(end);
    return value;
  }

  template <class T>
  bool EndsBefore(HRESULT (STDMETHODCALLTYPE IRecordReader::*read)(T*, USHORT*)) {
    T value{};
    USHORT end = 0;
    // Running out of record is no failure: the call gives S_OK and reports it through the flag.
    return (reader_.Get()->*read)(&value, &end) == S_OK && end;
  }

  // Adopt frees the BSTR that the reader hands out, and the view keeps zeros inside the text.
  std::wstring Text() { return std::wstring(Bstr::Adopt(Field(&I::ReadString)).view()); }
  ULONG Remaining() { return Get(reader_, &I::GetRemainingLength); }

  const ComPtr<I> reader_ = As<I>(Create<IRecordReader>(CLSID_RecordReader));
};

TEST_F(BundledReader, AgreesWithTheBuilderOnTheDocumentedBytes) {
  // Numbers are little-endian: 0x91, 1 is 0x0191, or 401. The length 14 leaves out the six bytes
  // of the header: 2 for the number, 4 + 4 for the string and 4 for the last field. The string
  // counts characters, so "Hi" has 2 in front of its four bytes.
  const std::vector<uint8_t> bytes{0x91, 1, 14, 0, 0, 0, 0x02, 1, 2, 0, 0, 0, 'H', 0, 'i', 0, 0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(StreamBuilder().Record(401).U16(258).String(L"Hi").I32(-2).bytes(), bytes);
  Attach(bytes);
  EXPECT_EQ(Next(), 401);
  EXPECT_EQ(Field(&I::ReadIndex16), 258);
  EXPECT_EQ(Text(), L"Hi");
  EXPECT_EQ(Field(&I::ReadLong), -2);
  EXPECT_EQ(Next(), kEndOfStream);
}

TEST_F(BundledReader, ReadsEachKindOfField) {
  StreamBuilder data;
  // Values such as 200, 65000 and 4'000'000'000 would turn negative if read as signed numbers of
  // the same width.
  data.Record(1).U8(0x81).U8(200).I8(-3).I16(-4).U16(65000).I32(-5).U32(4'000'000'000).I32(6).I32(-7);
  data.Point(8, 9).Size(10, 11).Rect(12, 13, 14, 15).Double(0.5).Double(1.5).Double(2.5).Double(3.5);
  // The explicit length carries the zero inside the text, where a plain literal would end.
  Attach(data.String(L"").String({L"a\0b", 3}).bytes());
  Next();
  EXPECT_EQ(Field(&I::ReadFlagByte), 0x81);
  EXPECT_EQ(Field(&I::ReadUInt8), 200);
  EXPECT_EQ(Field(&I::ReadInt8), -3);
  EXPECT_EQ(Field(&I::ReadInt16), -4);
  EXPECT_EQ(Field(&I::ReadUInt16), 65000);
  EXPECT_EQ(Field(&I::ReadInt32), -5);
  EXPECT_EQ(Field(&I::ReadUInt32), 4'000'000'000);
  EXPECT_EQ(Field(&I::ReadEnum), 6);
  EXPECT_EQ(Field(&I::ReadCoordinate), -7);
  EXPECT_THAT(Field(&I::ReadPoint), testing::FieldsAre(8, 9));
  EXPECT_THAT(Field(&I::ReadSize), testing::FieldsAre(10, 11));
  const RecordRect rect = Field(&I::ReadRect);
  // A rectangle is stored as top, bottom, left, right.
  EXPECT_THAT((std::vector{rect.top, rect.bottom, rect.left, rect.right}), testing::ElementsAre(12, 13, 14, 15));
  EXPECT_EQ(Field(&I::ReadDouble), 0.5);
  EXPECT_EQ(Field(&I::ReadDateValue), 1.5);
  EXPECT_EQ(Field(&I::ReadTimeValue), 2.5);
  EXPECT_EQ(Field(&I::ReadDateTimeValue), 3.5);
  EXPECT_EQ(Text(), L"");
  EXPECT_EQ(Text(), std::wstring(L"a\0b", 3));
  EXPECT_EQ(Remaining(), 0u);
  EXPECT_EQ(reader_->Reserved22(), E_NOTIMPL);
}

TEST_F(BundledReader, ConsumesNothingOfAFieldThatDoesNotFit) {
  // As a string length, 0x80000001 characters doubled in 32 bits wraps round to 2 bytes, just what
  // is left after it. The check has to catch that and must not run on into the next record.
  Attach(StreamBuilder().Record(1).U32(0x80000001).U16(7).Record(2).String(L"the next record").bytes());
  Next();
  EXPECT_TRUE(EndsBefore(&I::ReadString));
  EXPECT_TRUE(EndsBefore(&I::ReadDouble));
  EXPECT_EQ(reader_->Skip(7), E_INVALIDARG);
  // Six bytes are still there, so skipping 4 works and leaves 2, too few for the length of a
  // string.
  Ok(reader_->Skip(4));
  EXPECT_TRUE(EndsBefore(&I::ReadString));
  EXPECT_EQ(Remaining(), 2u);
  // Next passes over the two unread bytes by itself.
  EXPECT_EQ(Next(), 2);
}

TEST_F(BundledReader, KeepsToANestedRecord) {
  StreamBuilder data;
  // The nested record holds only the 5; the 99 belongs to the outer record.
  data.Record(1).U16(107).U32(2).U16(5).U32(99);
  data.Record(2).U16(107).U32(3).U16(5);
  data.Record(3).U16(107).Record(4).U8(1).Nested(107).String(L"in");
  Attach(data.bytes());
  USHORT tag = 0;
  ULONG length = 0;
  Next();
  Ok(reader_->ReadNestedRecordHeader(&tag, &length));
  // Remaining now counts the nested record, 2 bytes, and not the 6 left in the outer one.
  EXPECT_THAT((std::vector<ULONG>{tag, length, Remaining()}), testing::ElementsAre(107, 2, 2));
  // Four bytes would reach into the 99, past the end of the nested record.
  EXPECT_TRUE(EndsBefore(&I::ReadLong));
  // Record 2 promises 3 nested bytes but has 2, and record 3 ends before the nested length.
  for (const long cut_short : {2, 3}) {
    EXPECT_EQ(Next(), cut_short);
    EXPECT_EQ(reader_->ReadNestedRecordHeader(&tag, &length), STG_E_READFAULT);
  }
  Next();
  Ok(reader_->Skip(1));
  Ok(reader_->ReadNestedRecordHeader(&tag, &length));
  EXPECT_EQ(Text(), L"in");
}

TEST_F(BundledReader, NeverReadsDamagedDataAsComplete) {
  // The header promises 0xFFFFFFFF bytes and one follows.
  Attach({1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0});
  EXPECT_EQ(Next(), STG_E_READFAULT);
  // The failure repeats, so a caller that tries again does not see a normal end of stream.
  EXPECT_EQ(Next(), STG_E_READFAULT);

  const std::vector<uint8_t> good = StreamBuilder().Record(1).U8(0).bytes();
  // The record promises one byte, and with it gone the stream ends right after the header.
  Attach(good)->bytes.pop_back();
  EXPECT_EQ(Next(), STG_E_READFAULT);
  Attach(good)->read_result = STG_E_ACCESSDENIED;
  // The stream's own error comes through unchanged, not as STG_E_READFAULT.
  EXPECT_EQ(Next(), STG_E_ACCESSDENIED);
}

TEST_F(BundledReader, ReadsAnyStreamFromItsStartInFewCalls) {
  constexpr int kRecords = 5000;
  const std::wstring long_text = std::wstring(50'000, L'x') + L"end";
  StreamBuilder data;
  for (int i = 0; i < kRecords; ++i) data.Record(1).I32(i).U8(0);
  data.Record(2).String(long_text).I32(-1);

  for (const bool plain : {true, false}) {
    for (const bool can_seek : {true, false}) {
      const auto stream = Make<CallersStream>(data.bytes());
      stream->can_seek = can_seek;
      // Position 9 is inside the first record, so a reader that did not go back to the start would
      // find no valid header. A stream that cannot seek has to begin at 0.
      stream->position = can_seek ? 9 : 0;
      // Seven bytes at a time cut across headers, fields and the long string.
      if (!plain) stream->most_per_read = 7;
      Ok(reader_->Attach(stream.Get()));
      // The assertion stops at the first bad record, since those after it would fail as well.
      for (int i = 0; i < kRecords; ++i) ASSERT_TRUE(Next() == 1 && Field(&I::ReadLong) == i) << i;
      EXPECT_EQ(Next(), 2);
      EXPECT_TRUE(Text() == long_text);
      EXPECT_EQ(Field(&I::ReadLong), -1);
      EXPECT_EQ(Next(), kEndOfStream);
      // The data is about 155,000 bytes, so fewer than 20 reads means large blocks. At 7 bytes a
      // time it takes over 22,000, so the limit holds only for the plain stream.
      EXPECT_TRUE(!plain || stream->reads < 20) << stream->reads;
    }
  }
}

}  // namespace
}  // namespace vellumar::test
