// The factory and the outside components that it creates.

#include "com/reserved_slots.h"
#include "grouptree/trees.h"
#include "support/substitute.h"

namespace vellumar::test {
namespace {

// Passes to the bundled reader only the operations that the factory is to call, so that a read through a neighbouring
// slot, which the bundled reader would answer alike, fails.
class StrictReader final : public WithReservedSlots<Implements<IRecordReader>> {
 public:
  // These nine operations go to the inner reader unchanged, its result and end flag included, so a
  // read through them behaves as it would without this class.
  STDMETHODIMP GetRemainingLength(ULONG* length) override { return inner_->GetRemainingLength(length); }
  STDMETHODIMP NextRecord(USHORT* tag, USHORT* end) override { return inner_->NextRecord(tag, end); }
  STDMETHODIMP Skip(ULONG count) override { return inner_->Skip(count); }
  STDMETHODIMP ReadString(BSTR* value, USHORT* end) override { return inner_->ReadString(value, end); }
  STDMETHODIMP ReadFlagByte(BYTE* value, USHORT* end) override { return inner_->ReadFlagByte(value, end); }
  STDMETHODIMP ReadUInt32(ULONG* value, USHORT* end) override { return inner_->ReadUInt32(value, end); }
  STDMETHODIMP ReadIndex16(USHORT* value, USHORT* end) override { return inner_->ReadIndex16(value, end); }
  STDMETHODIMP ReadLong(long* value, USHORT* end) override { return inner_->ReadLong(value, end); }
  STDMETHODIMP Attach(IStream* stream) override { return inner_->Attach(stream); }

  // Refused even where an operation above reads a value of the same width, such as ReadInt32
  // beside ReadLong or ReadUInt8 beside ReadFlagByte. Allowing one of these would hide a call
  // through the wrong slot.
  STDMETHODIMP ReadBytes(BYTE*, ULONG, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadDateTimeValue(DATE*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadTimeValue(DATE*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadDateValue(DATE*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadCoordinate(long*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadPoint(POINT*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadRect(RecordRect*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadSize(SIZE*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadEnum(long*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadDouble(double*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadInt32(long*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadInt16(short*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadUInt16(USHORT*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadUInt8(BYTE*, USHORT*) override { return E_NOTIMPL; }
  STDMETHODIMP ReadInt8(signed char*, USHORT*) override { return E_NOTIMPL; }

 private:
  // Created together with the object, and so before a test can substitute the object for the
  // reader class. Created later, it could be handed the strict reader itself.
  const ComPtr<IRecordReader> inner_ = Create<IRecordReader>(CLSID_RecordReader);
};

TEST(ETFFactory, KeepsNoCopyOfTheDataAfterACall) {
  const auto factory = NewFactory();
  for (const TreeBuilder& data : {SampleTree(), TreeBuilder().Group(L"no header", {0})}) {
    auto holder = Create<IByteArray>(CLSID_ByteArray);
    Tree tree;
    {
      const Substitute substitute(CLSID_ByteArray, holder.Get());
      // The result is not checked, because the second stream has no header and the test is about
      // what the factory holds after the call, whatever its outcome.
      factory->GetGroupTree(data.ToVariant(), &tree);
    }
    // Shows that the factory really put the data into this holder; otherwise the count below would
    // prove nothing.
    EXPECT_TRUE(VariantEquals(Get(holder, &IByteArray::get_Bytes), data.ToVariant()));
    // Reset returns the number of references left. Zero, with the substitute gone and the factory
    // and tree still alive, means that neither of them holds on to the byte array.
    EXPECT_EQ(holder.Reset(), 0u);
  }
}

TEST(ETFFactory, NamesAReaderThatCannotBeMadeAndKeepsOneThatCan) {
  const auto factory = NewFactory();
  // Each call tries a read on the same factory while the reader class is replaced by null, so the
  // result depends on whether the factory already has a reader.
  const auto read_while_no_reader_can_be_made = [&] {
    const Substitute substitute(CLSID_RecordReader, nullptr);
    Tree tree;
    return factory->GetGroupTree(SampleTree().ToVariant(), &tree);
  };
  EXPECT_EQ(read_while_no_reader_can_be_made(), E_ACCESSDENIED);
  EXPECT_THAT(TakeErrorDescription(), testing::EndsWith(L" - ORVA"));
  Tree tree;
  Ok(factory->GetGroupTree(SampleTree().ToVariant(), &tree));
  // The same call that failed at first now succeeds, because the read in between left the factory
  // with a reader that it uses again.
  EXPECT_EQ(read_while_no_reader_can_be_made(), S_OK);
}

TEST(ETFFactory, CallsOnlyTheReadsOfItsFields) {
  // Read before the substitution, so that the bundled reader supplies the tree to compare with.
  const Tree expected = ReadTree(SampleTree());
  const auto strict = Make<StrictReader>();
  const Substitute substitute(CLSID_RecordReader, strict.Get());
  const Tree tree = ReadTree(SampleTree());
  EXPECT_TRUE(Equal(tree, expected));
  const auto holder = As<IQNContextHolder>(tree);
  // The report name and the print job number are reached through the context holder, so they are
  // checked by value, not just by the comparison of the trees.
  EXPECT_EQ(Get(Get(holder, &IQNContextHolder::get_ViewContext), &IQNViewContext::get_ReportName), L"Sales by Region");
  EXPECT_EQ(Get(Get(holder, &IQNContextHolder::get_DebugInformation), &IQNDebugInformation::get_PrintJobID), 17);
}

}  // namespace
}  // namespace vellumar::test
