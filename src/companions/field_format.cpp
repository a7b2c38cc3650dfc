#include "companions/classes.h"
#include "companions/companion.h"

namespace vellumar {
namespace {

// The format of a field, of which a rendered page has only the layout of the text.
class FieldFormat final : public HoldingCompanion<FieldFormat, IFieldFormat> {
 public:
  STDMETHODIMP get_StringFormat(StringFieldFormat** value) override { return string_format_.Get(value); }
  STDMETHODIMP put_StringFormat(StringFieldFormat* value) override { return string_format_.Put(value); }

  void Properties(auto& visit) {
    using I = IFieldFormat;
    visit(L"StringFormat", string_format_, &I::get_StringFormat, &I::put_StringFormat);
  }

 private:
  Child<StringFieldFormat> string_format_;
};

}  // namespace

constinit const ClassOf<IFieldFormat> kFieldFormat = Define<FieldFormat>(CLSID_FieldFormat, L"FieldFormat");

}  // namespace vellumar
