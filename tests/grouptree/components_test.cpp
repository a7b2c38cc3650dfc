// The factory and the outside components that it creates.

#include "com/implements.h"
#include "grouptree/trees.h"

namespace vellumar::test {
namespace {

// While it lives, creating the class answers the given object, or fails when there is none.
class Substitute {
 public:
  Substitute(REFCLSID clsid, IUnknown* object) {
    Ok(CoRegisterClassObject(clsid, Make<Factory>(object)->GetThis(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                             &registration_));
  }
  ~Substitute() { CoRevokeClassObject(registration_); }

 private:
  class Factory final : public Implements<IClassFactory> {
   public:
    explicit Factory(IUnknown* object) : object_(object) {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** out) override {
      return object_ ? object_->QueryInterface(iid, out) : E_ACCESSDENIED;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

   private:
    const ComPtr<IUnknown> object_;
  };

  DWORD registration_ = 0;
};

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
