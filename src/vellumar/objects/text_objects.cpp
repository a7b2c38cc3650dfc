#include "vellumar/objects/classes.h"
#include "vellumar/objects/in_grid.h"
#include "vellumar/objects/text_object_impl.h"

namespace vellumar {
namespace {

class TextObjectInstance final : public IVQNTextObjectInstanceImpl<TextObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindTextObject;
};

class TextObjectInstanceInGrid final
    : public InGrid<IVQNTextObjectInstanceImpl<TextObjectInstanceInGrid, IVQNTextObjectInstanceInGrid>> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindTextObjectInGrid;
};

}  // namespace

constinit const ClassOf<IVQNTextObjectInstance> kTextObjectInstance =
    Define<TextObjectInstance>(CLSID_TextObjectInstance, L"TextObjectInstance");
constinit const ClassOf<IVQNTextObjectInstanceInGrid> kTextObjectInstanceInGrid =
    Define<TextObjectInstanceInGrid>(CLSID_TextObjectInstanceInGrid, L"TextObjectInstanceInGrid");

}  // namespace vellumar
