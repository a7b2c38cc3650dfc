/*
 * Mixes a position and a size into the COM class given as Base, and shows the four values to a
 * property visitor.
 */
#pragma once

#include "vellumar/common/properties.h"

namespace vellumar {

// Adds a rectangle, measured from the object that immediately contains it.
template <class Base>
class Bounds : public Base {
 public:
  STDMETHODIMP get_OffsetX(long* value) override { return x_.Get(value); }
  STDMETHODIMP put_OffsetX(long value) override { return x_.Put(value); }
  STDMETHODIMP get_OffsetY(long* value) override { return y_.Get(value); }
  STDMETHODIMP put_OffsetY(long value) override { return y_.Put(value); }
  STDMETHODIMP get_Width(long* value) override { return width_.Get(value); }
  STDMETHODIMP put_Width(long value) override { return width_.Put(value); }
  STDMETHODIMP get_Height(long* value) override { return height_.Get(value); }
  STDMETHODIMP put_Height(long value) override { return height_.Put(value); }

  // Visits the rectangle alone and does not call Base::Properties, so whatever else a deriving
  // class wants visited it must visit itself, before or after this call.
  void Properties(auto& visit) {
    using I = typename Base::Interface;
    visit(L"OffsetX", x_, &I::get_OffsetX, &I::put_OffsetX);
    visit(L"OffsetY", y_, &I::get_OffsetY, &I::put_OffsetY);
    visit(L"Width", width_, &I::get_Width, &I::put_Width);
    visit(L"Height", height_, &I::get_Height, &I::put_Height);
  }

 private:
  Long x_, y_, width_, height_;
};

}  // namespace vellumar
