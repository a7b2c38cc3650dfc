/*
 * Describes where a view stands in a report, as a COM object of simple properties: a group, a
 * drill-down level, a report name, the page and group that contain the view, and two offsets. Each
 * getter and setter pair works on one member, and two setters turn down numbers below a limit
 * before the member is touched. The class is local to this file, so other code reaches it through
 * the constant kViewContext or through NewViewContext.
 */
#include "vellumar/common/properties.h"
#include "vellumar/grouptree/classes.h"

namespace vellumar {
namespace {

// Which view of the report a page or a tree shows.
class ViewContext final : public Implements<IQNViewContext, IDispatch, ISupportErrorInfo> {
 public:
  // The number is taken as it comes, so a new object can report page 0, a value that
  // put_ContainingPageNumber would refuse.
  explicit ViewContext(long containing_page_number = 0) : containing_page_(containing_page_number) {}

  STDMETHODIMP get_GroupPath(BSTR* value) override { return group_path_.Get(value); }
  STDMETHODIMP put_GroupPath(BSTR value) override { return group_path_.Put(value); }
  STDMETHODIMP get_GroupName(BSTR* value) override { return group_name_.Get(value); }
  STDMETHODIMP put_GroupName(BSTR value) override { return group_name_.Put(value); }
  STDMETHODIMP get_DrillDownLevel(long* value) override { return level_.Get(value); }
  // Level 0 is accepted; -1 is answered with E_INVALIDARG and the earlier level stays.
  STDMETHODIMP put_DrillDownLevel(long value) override { return value < 0 ? E_INVALIDARG : level_.Put(value); }
  STDMETHODIMP get_ReportName(BSTR* value) override { return report_name_.Get(value); }
  STDMETHODIMP put_ReportName(BSTR value) override { return report_name_.Put(value); }
  STDMETHODIMP get_ContainingPageNumber(long* value) override { return containing_page_.Get(value); }
  STDMETHODIMP put_ContainingPageNumber(long value) override {
    return value < 1 ? E_INVALIDARG : containing_page_.Put(value);
  }
  STDMETHODIMP get_ContainingGroupPath(BSTR* value) override { return containing_group_path_.Get(value); }
  STDMETHODIMP put_ContainingGroupPath(BSTR value) override { return containing_group_path_.Put(value); }
  STDMETHODIMP get_ContainingGroupName(BSTR* value) override { return containing_group_name_.Get(value); }
  STDMETHODIMP put_ContainingGroupName(BSTR value) override { return containing_group_name_.Put(value); }
  STDMETHODIMP get_XOffset(long* value) override { return x_offset_.Get(value); }
  // No range is checked here, so a negative offset goes on to the member.
  STDMETHODIMP put_XOffset(long value) override { return x_offset_.Put(value); }
  STDMETHODIMP get_YOffset(long* value) override { return y_offset_.Get(value); }
  STDMETHODIMP put_YOffset(long value) override { return y_offset_.Put(value); }

 private:
  Text group_path_, group_name_;
  Long level_;
  Text report_name_;
  Long containing_page_;
  Text containing_group_path_, containing_group_name_;
  Long x_offset_, y_offset_;
};

}  // namespace

constinit const ClassOf<IQNViewContext> kViewContext =
    Define<ViewContext>(CLSID_ViewContext, L"ViewContext", L"Vellumar");

// The number goes straight to the constructor, so the lower limit of 1 is not applied to it.
ComPtr<IQNViewContext> NewViewContext(long containing_page_number) { return Make<ViewContext>(containing_page_number); }

}  // namespace vellumar
