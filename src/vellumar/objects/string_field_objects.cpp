#include "vellumar/objects/classes.h"
#include "vellumar/objects/field_description.h"
#include "vellumar/objects/in_grid.h"
#include "vellumar/objects/text_object_impl.h"

namespace vellumar {
namespace {

// A field whose value travels as rendered paragraphs only.
template <class Self, class... Interfaces>
class IVQNStringFieldObjectInstanceImpl
    : public FieldDescription<IVQNTextObjectInstanceImpl<Self, Interfaces..., IVQNStringFieldObjectInstance>> {
 public:
  void Properties(auto& visit) {
    using I = IVQNStringFieldObjectInstance;
    IVQNStringFieldObjectInstanceImpl::FieldDescription::Properties(visit);
    visit(L"FieldName", this->field_name_, &I::get_FieldName, &I::put_FieldName);
    visit(L"IsConstantField", this->constant_, &I::get_IsConstantField, &I::put_IsConstantField);
    visit(L"FieldType", this->field_type_, &I::get_FieldType, &I::put_FieldType);
    visit(L"FieldValueType", this->value_type_, &I::get_FieldValueType, &I::put_FieldValueType);
  }
};

class StringFieldObjectInstance final : public IVQNStringFieldObjectInstanceImpl<StringFieldObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindStringFieldObject;
};

class StringFieldObjectInstanceInGrid final
    : public InGrid<
          IVQNStringFieldObjectInstanceImpl<StringFieldObjectInstanceInGrid, IVQNStringFieldObjectInstanceInGrid>> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindStringFieldObjectInGrid;
};

}  // namespace

constinit const ClassOf<IVQNStringFieldObjectInstance> kStringFieldObjectInstance =
    Define<StringFieldObjectInstance>(CLSID_StringFieldObjectInstance, L"StringFieldObjectInstance");
constinit const ClassOf<IVQNStringFieldObjectInstanceInGrid> kStringFieldObjectInstanceInGrid =
    Define<StringFieldObjectInstanceInGrid>(CLSID_StringFieldObjectInstanceInGrid, L"StringFieldObjectInstanceInGrid");

}  // namespace vellumar
