// The factory and the outside components that it creates.

#include "grouptree/trees.h"
#include "support/substitute.h"

namespace vellumar::test {
namespace {

TEST(ETFFactory, KeepsNoCopyOfTheDataAfterACall) {
  const auto factory = NewFactory();
  for (const TreeBuilder& data : {SampleTree(), TreeBuilder().Group(L"no header", {0})}) {
    auto holder = Create<IByteArray>(CLSID_ByteArray);
    Tree tree;
    {
      const Substitute substitute(CLSID_ByteArray, holder.Get());
      factory->GetGroupTree(data.ToVariant(), &tree);
    }
    EXPECT_TRUE(VariantEquals(Get(holder, &IByteArray::get_Bytes), data.ToVariant()));
    EXPECT_EQ(holder.Reset(), 0u);
  }
}

TEST(ETFFactory, NamesAReaderThatCannotBeMadeAndKeepsOneThatCan) {
  const auto factory = NewFactory();
  const auto read_while_no_reader_can_be_made = [&] {
    const Substitute substitute(CLSID_RecordReader, nullptr);
    Tree tree;
    return factory->GetGroupTree(SampleTree().ToVariant(), &tree);
  };
  EXPECT_EQ(read_while_no_reader_can_be_made(), E_ACCESSDENIED);
  EXPECT_THAT(TakeErrorDescription(), testing::EndsWith(L" - ORVA"));
  Tree tree;
  Ok(factory->GetGroupTree(SampleTree().ToVariant(), &tree));
  EXPECT_EQ(read_while_no_reader_can_be_made(), S_OK);
}

}  // namespace
}  // namespace vellumar::test
