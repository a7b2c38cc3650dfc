#pragma once

#include "vellumar/common/properties.h"

namespace vellumar {

// Adds the cell that a report object fills in a cross-tab or OLAP grid.
template <class Base>
class InGrid : public Base {
 public:
  STDMETHODIMP get_RowNumber(long* value) override { return row_.Get(value); }
  STDMETHODIMP put_RowNumber(long value) override { return row_.Put(value); }
  STDMETHODIMP get_ColumnNumber(long* value) override { return column_.Get(value); }
  STDMETHODIMP put_ColumnNumber(long value) override { return column_.Put(value); }

  void Properties(auto& visit) {
    using I = typename Base::Interface;
    Base::Properties(visit);
    visit(L"ColumnNumber", column_, &I::get_ColumnNumber, &I::put_ColumnNumber);
    visit(L"RowNumber", row_, &I::get_RowNumber, &I::put_RowNumber);
  }

 private:
  Long column_, row_;
};

}  // namespace vellumar
