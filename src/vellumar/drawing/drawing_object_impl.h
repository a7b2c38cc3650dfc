#pragma once

#include "vellumar/common/model.h"

namespace vellumar {

// Two points and the pen that draws between them: what lines, boxes and grid lines share.
template <class Self, class Main>
class IVQNDrawingObjectInstanceImpl : public Model<Self, Main, IVQNDrawingObjectInstance> {
 public:
  STDMETHODIMP get_StartX(long* value) override { return start_x_.Get(value); }
  STDMETHODIMP put_StartX(long value) override { return start_x_.Put(value); }
  STDMETHODIMP get_StartY(long* value) override { return start_y_.Get(value); }
  STDMETHODIMP put_StartY(long value) override { return start_y_.Put(value); }
  STDMETHODIMP get_EndX(long* value) override { return end_x_.Get(value); }
  STDMETHODIMP put_EndX(long value) override { return end_x_.Put(value); }
  STDMETHODIMP get_EndY(long* value) override { return end_y_.Get(value); }
  STDMETHODIMP put_EndY(long value) override { return end_y_.Put(value); }
  STDMETHODIMP get_LineColor(OLE_COLOR* value) override { return color_.Get(value); }
  STDMETHODIMP put_LineColor(OLE_COLOR value) override { return color_.Put(value); }
  STDMETHODIMP get_LineStyle(LineStyleEnum* value) override { return style_.Get(value); }
  STDMETHODIMP put_LineStyle(LineStyleEnum value) override { return style_.Put(value); }
  STDMETHODIMP get_LineThickness(long* value) override { return thickness_.Get(value); }
  STDMETHODIMP put_LineThickness(long value) override { return thickness_.Put(value); }
  STDMETHODIMP get_ObjectName(BSTR* value) override { return name_.Get(value); }
  STDMETHODIMP put_ObjectName(BSTR value) override { return name_.Put(value); }
  STDMETHODIMP get_StyleSheetName(BSTR* value) override { return style_sheet_.Get(value); }
  STDMETHODIMP put_StyleSheetName(BSTR value) override { return style_sheet_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNDrawingObjectInstance;
    visit(L"StartX", start_x_, &I::get_StartX, &I::put_StartX);
    visit(L"StartY", start_y_, &I::get_StartY, &I::put_StartY);
    visit(L"EndX", end_x_, &I::get_EndX, &I::put_EndX);
    visit(L"EndY", end_y_, &I::get_EndY, &I::put_EndY);
    visit(L"LineColor", color_, &I::get_LineColor, &I::put_LineColor);
    visit(L"LineThickness", thickness_, &I::get_LineThickness, &I::put_LineThickness);
    visit(L"LineStyle", style_, &I::get_LineStyle, &I::put_LineStyle);
    visit(L"ObjectName", name_, &I::get_ObjectName, &I::put_ObjectName);
    visit(L"StyleSheetName", style_sheet_, &I::get_StyleSheetName, &I::put_StyleSheetName);
  }

 private:
  Long start_x_, start_y_, end_x_, end_y_;
  Color color_;
  Long thickness_;
  Named<LineStyleEnum, LineStyleNames> style_ = qnLineStyleSingle;
  Text name_, style_sheet_;
};

}  // namespace vellumar
