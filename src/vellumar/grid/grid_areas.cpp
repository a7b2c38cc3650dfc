/*
 * Holds the state of a grid's rows, columns and labels and defines the collection that gathers
 * such areas. The accessors pass straight to wrapper members, which store the value and answer the
 * HRESULT. Properties hands a visitor the name, member and accessor pair of each value, with the
 * inherited values before a class's own. The values are independent of each other, so a producer
 * that fills an area has to put each one itself.
 */
#include "vellumar/common/collection.h"
#include "vellumar/grid/classes.h"
#include "vellumar/objects/bounds.h"

namespace vellumar {
namespace {

// A coloured rectangle of a grid: a row, a column or a label.
template <class Self, class Main>
class IVQNGridAreaInstanceImpl : public Bounds<Model<Self, Main, IVQNGridAreaInstance>> {
 public:
  // Written once here against IVQNGridAreaInstance, so rows, columns and labels answer the colour
  // in the same way.
  STDMETHODIMP get_BackgroundColor(OLE_COLOR* value) override { return background_.Get(value); }
  STDMETHODIMP put_BackgroundColor(OLE_COLOR value) override { return background_.Put(value); }

  // A member template cannot be virtual, so each derived class hides this one with its own and has
  // to call it explicitly. A class that left out the call would drop the bounds and the colour
  // from the walk.
  void Properties(auto& visit) {
    using I = IVQNGridAreaInstance;
    // The base depends on the template parameters, so it is named through the class itself; the
    // bare name Bounds would mean the template and need its arguments.
    IVQNGridAreaInstanceImpl::Bounds::Properties(visit);
    visit(L"BackgroundColor", background_, &I::get_BackgroundColor, &I::put_BackgroundColor);
  }

 private:
  Color background_;
};

// Passes itself and its interface up to Model, so that the shared base is built for this very
// class.
class GridRowInstance final : public IVQNGridAreaInstanceImpl<GridRowInstance, IVQNGridRowInstance> {
 public:
  // Number and grand total flag are stored apart: putting one leaves the other as it was.
  STDMETHODIMP get_RowNumber(long* value) override { return row_.Get(value); }
  STDMETHODIMP put_RowNumber(long value) override { return row_.Put(value); }
  STDMETHODIMP get_IsGrandTotalRow(VARIANT_BOOL* value) override { return grand_total_.Get(value); }
  STDMETHODIMP put_IsGrandTotalRow(VARIANT_BOOL value) override { return grand_total_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNGridRowInstance;
    // The qualification is needed, because a bare Properties(visit) would find this function again
    // and recurse without end.
    IVQNGridAreaInstanceImpl::Properties(visit);
    visit(L"RowNumber", row_, &I::get_RowNumber, &I::put_RowNumber);
    visit(L"IsGrandTotalRow", grand_total_, &I::get_IsGrandTotalRow, &I::put_IsGrandTotalRow);
  }

 private:
  Long row_;
  Flag grand_total_;
};

class GridColumnInstance final : public IVQNGridAreaInstanceImpl<GridColumnInstance, IVQNGridColumnInstance> {
 public:
  STDMETHODIMP get_ColumnNumber(long* value) override { return column_.Get(value); }
  STDMETHODIMP put_ColumnNumber(long value) override { return column_.Put(value); }
  STDMETHODIMP get_IsGrandTotalColumn(VARIANT_BOOL* value) override { return grand_total_.Get(value); }
  STDMETHODIMP put_IsGrandTotalColumn(VARIANT_BOOL value) override { return grand_total_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNGridColumnInstance;
    // Runs first, so bounds and colour come before the two column values.
    IVQNGridAreaInstanceImpl::Properties(visit);
    visit(L"ColumnNumber", column_, &I::get_ColumnNumber, &I::put_ColumnNumber);
    visit(L"IsGrandTotalColumn", grand_total_, &I::get_IsGrandTotalColumn, &I::put_IsGrandTotalColumn);
  }

 private:
  Long column_;
  Flag grand_total_;
};

// The heading of a range of rows and columns.
class GridLabelInstance final : public IVQNGridAreaInstanceImpl<GridLabelInstance, IVQNGridLabelInstance> {
 public:
  // The four edges are separate values with no ordering between them here. Moving a label to rows
  // 2 to 5 takes two puts, and between them a reader sees the new start with the old end.
  STDMETHODIMP get_StartRowNumber(long* value) override { return start_row_.Get(value); }
  STDMETHODIMP put_StartRowNumber(long value) override { return start_row_.Put(value); }
  STDMETHODIMP get_EndRowNumber(long* value) override { return end_row_.Get(value); }
  STDMETHODIMP put_EndRowNumber(long value) override { return end_row_.Put(value); }
  STDMETHODIMP get_StartColumnNumber(long* value) override { return start_column_.Get(value); }
  STDMETHODIMP put_StartColumnNumber(long value) override { return start_column_.Put(value); }
  STDMETHODIMP get_EndColumnNumber(long* value) override { return end_column_.Get(value); }
  STDMETHODIMP put_EndColumnNumber(long value) override { return end_column_.Put(value); }
  // Stored as put and not derived from a text, so whoever fills the label keeps it current.
  STDMETHODIMP get_HasText(VARIANT_BOOL* value) override { return has_text_.Get(value); }
  STDMETHODIMP put_HasText(VARIANT_BOOL value) override { return has_text_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNGridLabelInstance;
    IVQNGridAreaInstanceImpl::Properties(visit);
    visit(L"StartRowNumber", start_row_, &I::get_StartRowNumber, &I::put_StartRowNumber);
    visit(L"EndRowNumber", end_row_, &I::get_EndRowNumber, &I::put_EndRowNumber);
    visit(L"StartColumnNumber", start_column_, &I::get_StartColumnNumber, &I::put_StartColumnNumber);
    visit(L"EndColumnNumber", end_column_, &I::get_EndColumnNumber, &I::put_EndColumnNumber);
    visit(L"HasText", has_text_, &I::get_HasText, &I::put_HasText);
  }

 private:
  Long start_row_, end_row_, start_column_, end_column_;
  // A new label counts as having text until a caller puts false.
  Flag has_text_ = true;
};

using GridAreaInstances = Collection<IVQNGridAreaInstances, IVQNGridAreaInstance, L"GridAreaInstance">;

}  // namespace

// constinit demands initialization at compile time, so the descriptor is ready before any dynamic
// initializer runs and other sources need not care about start-up order.
constinit const ClassOf<IVQNGridRowInstance> kGridRowInstance =
    Define<GridRowInstance>(CLSID_GridRowInstance, L"GridRowInstance");
constinit const ClassOf<IVQNGridColumnInstance> kGridColumnInstance =
    Define<GridColumnInstance>(CLSID_GridColumnInstance, L"GridColumnInstance");
constinit const ClassOf<IVQNGridLabelInstance> kGridLabelInstance =
    Define<GridLabelInstance>(CLSID_GridLabelInstance, L"GridLabelInstance");
// The element type of this collection is the shared area interface, not that of rows, columns or
// labels.
constinit const ClassOf<IVQNGridAreaInstances> kGridAreaInstances =
    Define<GridAreaInstances>(CLSID_GridAreaInstances, L"GridAreaInstances");

}  // namespace vellumar
