// The factory with a reader that shares nothing with the bundled one but the slots of the interface.

#include <deque>
#include <iterator>
#include <sstream>

#include "epf/pages.h"
#include "support/substitute.h"

namespace vellumar::test {
namespace {

// Reads a record from each line of text: its tag, then a word for each field, such as "17:3,4". The number before the
// colon is the slot that has to be called for the field, and "!" makes that call fail.
class TextReader {
 public:
  // Fills the table by slot number. Slots not set here stay null, so a call through one of them
  // cannot pass for a successful read. Slots 1 and 2 share Count because AddRef and Release have
  // the same signature.
  explicit TextReader(bool nests = true) : nests_(nests) {
    Set(0, QueryInterface);
    Set(1, Count);
    Set(2, Count);
    Set(3, GetRemainingLength);
    Set(4, NextRecord);
    Set(11, Skip);
    Set(12, ReadBytes);
    Set(23, ReadString);
    Set(55, Attach);
    Set(58, ReadNestedRecordHeader);
    SetNumbers<double, 14, 15, 21, 29>();
    // The type argument fixes how wide a value is in the caller's buffer, so a slot listed under
    // the wrong type would write too few or too many bytes.
    SetNumbers<int32_t, 16, 17, 18, 19, 20, 25, 26, 33>();
    SetNumbers<int16_t, 27, 28, 32>();
    SetNumbers<int8_t, 24, 30, 31>();
  }

  // The cast works because the class has no virtual functions and table_ is its first member: a
  // caller that follows the pointer finds the address of slots_, just as it would find a vtable.
  IUnknown* AsUnknown() { return reinterpret_cast<IUnknown*>(this); }

 private:
  // The type of the function is lost here, so its signature has to match the slot: WINAPI, with
  // the object itself as the first parameter.
  void Set(int slot, auto* function) { slots_[slot] = reinterpret_cast<void*>(function); }

  template <class T, int... kSlots>
  void SetNumbers() {
    (Set(kSlots, ReadNumbers<T, kSlots>), ...);
  }

  // Hands out the same pointer for each known interface, since one table serves them. Without
  // nests_ the nested interface is refused, although slot 58 stays filled.
  static HRESULT WINAPI QueryInterface(TextReader* self, REFIID iid, void** out) {
    const bool known =
        iid == IID_IUnknown || iid == IID_IRecordReader || (self->nests_ && iid == IID_INestedRecordReader);
    *out = known ? self : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }

  // The reader lives on the stack of a test, so Release must not destroy it; a constant count is
  // enough.
  static ULONG WINAPI Count(TextReader*) { return 1; }

  static HRESULT WINAPI Attach(TextReader* self, IStream* stream) {
    // At most 9,999 bytes are read into a buffer of zeros, so the last byte stays zero and c_str()
    // ends where the text does. A longer text would be cut off.
    std::string text(10'000, 0);
    stream->Read(text.data(), text.size() - 1, nullptr);
    self->lines_ = std::istringstream(text.c_str());
    return S_OK;
  }

  static HRESULT WINAPI NextRecord(TextReader* self, USHORT* tag, USHORT* end_of_stream) {
    *end_of_stream = !(self->lines_ >> *tag);
    std::string line;
    std::getline(self->lines_, line);
    std::istringstream words(line);
    // Words end at white space, so a value cannot contain a space, while "23:" is a word with an
    // empty value.
    self->fields_.assign(std::istream_iterator<std::string>(words), {});
    return S_OK;
  }

  // Every field counts as one byte.
  static HRESULT WINAPI GetRemainingLength(TextReader* self, ULONG* length) {
    *length = self->fields_.size();
    return S_OK;
  }

  // Accepts just the number of fields still unread, which is what GetRemainingLength reports. The
  // fields stay in place until NextRecord replaces them.
  static HRESULT WINAPI Skip(TextReader* self, ULONG count) {
    return count == self->fields_.size() ? S_OK : E_INVALIDARG;
  }

  HRESULT Take(int slot, USHORT* end_of_record, auto use) {
    // With no field left, the call succeeds, sets the end flag and leaves the caller's value as it
    // was.
    if ((*end_of_record = fields_.empty())) return S_OK;
    // For "17:3,4", stoi stops at the colon and gives slot 17, and the value is "3,4". The field
    // is removed before either check, so a failed call uses it up too.
    const std::string field = fields_.front(), value = field.substr(field.find(':') + 1);
    fields_.pop_front();
    if (std::stoi(field) != slot) return E_NOTIMPL;
    if (value == "!") return E_ABORT;
    use(value);
    return S_OK;
  }

  // The slot number is part of the instantiation, so each table entry is a function of its own
  // that can tell Take through which slot it was called.
  template <class T, int kSlot>
  static HRESULT WINAPI ReadNumbers(TextReader* self, T* out, USHORT* end_of_record) {
    return self->Take(kSlot, end_of_record, [&](const std::string& value) {
      std::istringstream numbers(value);
      // The text decides how many values are written: "18:10,20,30,40" fills four consecutive
      // 32-bit integers. stod also covers fractions such as 0.5.
      for (std::string number; std::getline(numbers, number, ',');) *out++ = static_cast<T>(std::stod(number));
    });
  }

  static HRESULT WINAPI ReadString(TextReader* self, BSTR* out, USHORT* end_of_record) {
    return self->Take(23, end_of_record, [&](const std::string& value) {
      // An empty value writes nothing, so whatever the caller put in *out beforehand remains.
      if (!value.empty()) *out = Bstr(std::wstring(value.begin(), value.end())).Detach();
    });
  }

  static HRESULT WINAPI ReadBytes(TextReader* self, int8_t* out, ULONG count, USHORT* end_of_record) {
    // Takes one field for each byte, so "12:7 12:8" answers a request for two bytes.
    for (ULONG i = 0; i < count; ++i) ReadNumbers<int8_t, 12>(self, out + i, end_of_record);
    return S_OK;
  }

  static HRESULT WINAPI ReadNestedRecordHeader(TextReader* self, int16_t* tag, ULONG* length) {
    USHORT end_of_record;
    // The tag uses up a field first, so the length counts just the words behind it: "58:107
    // 23:mark 23:a 23:b" gives tag 107 and length 3.
    ReadNumbers<int16_t, 58>(self, tag, &end_of_record);
    return GetRemainingLength(self, length);
  }

  void* const* const table_ = slots_;  // First, as in every COM object.
  // Slot 58 is the highest one set, hence 59 entries.
  void* slots_[59] = {};
  const bool nests_;
  std::istringstream lines_;
  std::deque<std::string> fields_;
};

constexpr std::string_view kPageAsText = R"(
  200 24:1 24:2
  81 23:a 23:b 23:c 20:1 20:2 28:3 28:4
  82 24:1 27:2
  93 23:sheet
  13 26:0 23:Georgia 23: 24:0 24:0 26:0 16:85000 16:0 26:2 26:700 26:255 24:0 26:1
  15 20:1 20:2 20:3 20:4 24:0 26:1 26:2 16:30 20:0 20:0 16:0 16:0 16:0 16:0 16:0 16:60 16:70 26:1
  14 24:0 20:3 32:90 27:0 26:1
  16 24:0
  21 33:0 33:100 33:200 25:300
  92 27:0 26:1
  87 20:2 26:255
  3 32:0 32:0
  26 17:1,2 19:3,4 18:0,0,0,0 23:{Date} 20:9 24:1 23: 23:Date
  26 17:1,2 19:3,4 18:0,0,0,0 23:{Time} 20:10 24:1
  26 17:1,2 19:3,4 18:0,0,0,0 23:{Both} 20:15 24:1
  38 17:10,20 19:3,4 18:0,0,0,0 24:0 26:0 32:0 32:0
  91 23:Header
  76 32:2 33:4 33:5 23:Oslo 23:Norway/Oslo
  72 32:1 12:7 12:8
  9 19:1000,2000 18:10,20,30,40 33:3 33:9 24:1 32:0 19:0,0
  68 17:1,2 17:3,4 32:0 32:0 32:0 24:1
  83 17:1,2 19:3,4 23:tip
  46 17:0,0 19:5,6 26:0 24:1 32:0 32:0 32:0
  48 24:28 32:0 32:0 32:0 17:7,8 19:9,10 32:0 32:0 28:2 24:8 23: 23:today 23: 23: 29:45000 58:107 23:mark 23:a 23:b
  49 24:8 32:0 32:0 32:1 32:0 32:0 23: 23: 16:5 24:1 15:0.5
  30 20:1 16:0 16:0 16:0 20:1 26:240 25:10 24:0
  34 33:720 20:1
  32 33:180
  95 20:1 16:700 32:0 33:0 32:1 32:0
  35 32:0 23:noon 33:0 24:0 32:2 24:1 24:2
  69 24:8 32:0 32:0 32:0 32:1 23: 23: 27:0
  80 24:8 32:0 32:0 32:0 32:0 23:click 23:tab
  52 24:8 32:0 32:0 32:3 23: 23: 17:0,0 19:0,0
  54 17:10,25 19:1,1 26:0 32:0 24:0
  56 17:10,25 19:1,1 26:0 32:0 32:0 32:0 32:0 24:0
  88 17:10,20 17:15,20 32:0
  58 24:8 32:0 32:0 32:2 32:0 32:0 28:0 24:8 32:1 32:2 23: 23: 14:45000.5
)";

_variant_t AsData(std::string_view text) {
  return ToVariant({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

TEST(OwnReader, IsAllThatTheFactoryNeeds) {
  // Declared before the substitute and the page, so that it is destroyed after them; its reference
  // count would not keep it alive.
  TextReader reader;
  const Substitute substitute(CLSID_RecordReader, reader.AsUnknown());
  Page page;
  Ok(NewPageFactory()->GetPageObject(AsData(kPageAsText), &page));
  // The numbers come from the lists in the text: the width is the first of "19:1000,2000", and the
  // margins are the first three of "18:10,20,30,40".
  ExpectValues(page,
               "PageWidth=1000 TopMargin=10 BottomMargin=20 LeftMargin=30 BoxObjectInstances.0.CornerEllipseHeight=70");
  ExpectValues(At(page, "SectionInstances.0.ReportObjectInstances"),
               "0.OffsetX=7 0.DataContext=4-5 0.FieldStrings.Count=1 0.RawData=45000 0.FontColor.Font.Name=Georgia "
               "0.ReportPartBookmark.Bookmark=mark 1.Paragraphs.0.TextLines.0.TabUnits.0.ParagraphElements.0.Text=noon "
               "2.ImageByteArray.Bytes=[7,8] 3.TabText=tab 4.GridAreas.0.OffsetY=5 "
               "4.InGridReportObjectInstances.0.RawData=45000.5");
}

TEST(OwnReader, FailuresKeepTheirResultExceptInAGroupsPath) {
  // Without nested reading, the page text gets as far as tag 48, the one record with a field for
  // slot 58.
  TextReader reader(/*nests=*/false);
  const Substitute substitute(CLSID_RecordReader, reader.AsUnknown());
  EXPECT_THAT(FailureOf(AsData("3 32:0 32:!"), E_ABORT), testing::StartsWith(L"Record 1 (tag 3)"));
  // The reader returns E_ABORT here as well, but FailureOf is left at its default and expects
  // E_FAIL.
  EXPECT_THAT(FailureOf(AsData("3 32:0 32:0 \n 76 32:1 33:!")), testing::StartsWith(L"Record 2 (tag 76)"));
  EXPECT_THAT(FailureOf(AsData(kPageAsText)), testing::HasSubstr(L"(tag 48): The record reader cannot read nested"));
}

}  // namespace
}  // namespace vellumar::test
