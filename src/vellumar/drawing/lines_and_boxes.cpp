#include "vellumar/common/collection.h"
#include "vellumar/drawing/classes.h"
#include "vellumar/drawing/drawing_object_impl.h"

namespace vellumar {
namespace {

class LineObjectInstance final : public IVQNDrawingObjectInstanceImpl<LineObjectInstance, IVQNLineObjectInstance> {};

// A rectangle between the two points. One that goes on over a page break is open at that edge.
class BoxObjectInstance final : public IVQNDrawingObjectInstanceImpl<BoxObjectInstance, IVQNBoxObjectInstance> {
 public:
  STDMETHODIMP get_FillColor(OLE_COLOR* value) override { return fill_.Get(value); }
  STDMETHODIMP put_FillColor(OLE_COLOR value) override { return fill_.Put(value); }
  STDMETHODIMP get_CornerEllipseWidth(long* value) override { return corner_width_.Get(value); }
  STDMETHODIMP put_CornerEllipseWidth(long value) override { return corner_width_.Put(value); }
  STDMETHODIMP get_CornerEllipseHeight(long* value) override { return corner_height_.Get(value); }
  STDMETHODIMP put_CornerEllipseHeight(long value) override { return corner_height_.Put(value); }
  STDMETHODIMP get_TopClosed(VARIANT_BOOL* value) override { return top_closed_.Get(value); }
  STDMETHODIMP put_TopClosed(VARIANT_BOOL value) override { return top_closed_.Put(value); }
  STDMETHODIMP get_BottomClosed(VARIANT_BOOL* value) override { return bottom_closed_.Get(value); }
  STDMETHODIMP put_BottomClosed(VARIANT_BOOL value) override { return bottom_closed_.Put(value); }
  STDMETHODIMP get_HasDropShadow(VARIANT_BOOL* value) override { return shadow_.Get(value); }
  STDMETHODIMP put_HasDropShadow(VARIANT_BOOL value) override { return shadow_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNBoxObjectInstance;
    IVQNDrawingObjectInstanceImpl::Properties(visit);
    visit(L"FillColor", fill_, &I::get_FillColor, &I::put_FillColor);
    visit(L"CornerEllipseWidth", corner_width_, &I::get_CornerEllipseWidth, &I::put_CornerEllipseWidth);
    visit(L"CornerEllipseHeight", corner_height_, &I::get_CornerEllipseHeight, &I::put_CornerEllipseHeight);
    visit(L"TopClosed", top_closed_, &I::get_TopClosed, &I::put_TopClosed);
    visit(L"BottomClosed", bottom_closed_, &I::get_BottomClosed, &I::put_BottomClosed);
    visit(L"HasDropShadow", shadow_, &I::get_HasDropShadow, &I::put_HasDropShadow);
  }

 private:
  Color fill_;
  Long corner_width_, corner_height_;
  Flag top_closed_, bottom_closed_, shadow_;
};

using LineObjectInstances = Collection<IVQNLineObjectInstances, IVQNLineObjectInstance, L"LineObjectInstance">;
using BoxObjectInstances = Collection<IVQNBoxObjectInstances, IVQNBoxObjectInstance, L"BoxObjectInstance">;

}  // namespace

constinit const ClassOf<IVQNLineObjectInstance> kLineObjectInstance =
    Define<LineObjectInstance>(CLSID_LineObjectInstance, L"LineObjectInstance");
constinit const ClassOf<IVQNLineObjectInstances> kLineObjectInstances =
    Define<LineObjectInstances>(CLSID_LineObjectInstances, L"LineObjectInstances");
constinit const ClassOf<IVQNBoxObjectInstance> kBoxObjectInstance =
    Define<BoxObjectInstance>(CLSID_BoxObjectInstance, L"BoxObjectInstance");
constinit const ClassOf<IVQNBoxObjectInstances> kBoxObjectInstances =
    Define<BoxObjectInstances>(CLSID_BoxObjectInstances, L"BoxObjectInstances");

}  // namespace vellumar
