/*
 * Defines the general field object twice, once on its own and once for a cell of a grid, and binds
 * both to their constants; the behaviour comes from the templates.
 */
#include "vellumar/objects/classes.h"
#include "vellumar/objects/field_object_impl.h"
#include "vellumar/objects/in_grid.h"

namespace vellumar {
namespace {

class FieldObjectInstance final : public IVQNFieldObjectInstanceImpl<FieldObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindFieldObject;
};

// InGrid is the outer layer, so column and row are visited after the field's properties, while
// Self is still this final class, as GetObjectText requires.
class FieldObjectInstanceInGrid final
    : public InGrid<IVQNFieldObjectInstanceImpl<FieldObjectInstanceInGrid, IVQNFieldObjectInstanceInGrid>> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindFieldObjectInGrid;
};

}  // namespace

constinit const ClassOf<IVQNFieldObjectInstance> kFieldObjectInstance =
    Define<FieldObjectInstance>(CLSID_FieldObjectInstance, L"FieldObjectInstance");
constinit const ClassOf<IVQNFieldObjectInstanceInGrid> kFieldObjectInstanceInGrid =
    Define<FieldObjectInstanceInGrid>(CLSID_FieldObjectInstanceInGrid, L"FieldObjectInstanceInGrid");

}  // namespace vellumar
