/*
 * Adds a line type to the state of a drawing object and defines the collection of such lines. The
 * inherited values come from the base, and Properties visits them before the type.
 */
#include "vellumar/common/collection.h"
#include "vellumar/drawing/drawing_object_impl.h"
#include "vellumar/grid/classes.h"

namespace vellumar {
namespace {

// One ruled line of a grid, with the place that it has there.
class GridLineInstance final : public IVQNDrawingObjectInstanceImpl<GridLineInstance, IVQNGridLineInstance> {
 public:
  STDMETHODIMP get_GridLineType(QnGridLineEnum* value) override { return type_.Get(value); }
  STDMETHODIMP put_GridLineType(QnGridLineEnum value) override { return type_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNGridLineInstance;
    // Qualified so that the base's version runs; the bare name would call this function again.
    IVQNDrawingObjectInstanceImpl::Properties(visit);
    visit(L"GridLineType", type_, &I::get_GridLineType, &I::put_GridLineType);
  }

 private:
  // A new line is explicitly undefined until a caller puts its type.
  Named<QnGridLineEnum, GridLineNames> type_ = qnGridLineUndefined;
};

using GridLineInstances = Collection<IVQNGridLineInstances, IVQNGridLineInstance, L"GridLineInstance">;

}  // namespace

constinit const ClassOf<IVQNGridLineInstance> kGridLineInstance =
    Define<GridLineInstance>(CLSID_GridLineInstance, L"GridLineInstance");
constinit const ClassOf<IVQNGridLineInstances> kGridLineInstances =
    Define<GridLineInstances>(CLSID_GridLineInstances, L"GridLineInstances");

}  // namespace vellumar
