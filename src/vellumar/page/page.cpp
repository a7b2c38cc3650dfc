#include "vellumar/common/model.h"
#include "vellumar/drawing/classes.h"
#include "vellumar/grouptree/context_holder.h"
#include "vellumar/page/classes.h"

namespace vellumar {
namespace {

// One rendered page: its sections, the lines and boxes drawn across them, and which view of the report it shows.
class PageObjectInstance final
    : public ContextHolder<Model<PageObjectInstance, IVQNPageObjectInstance, IQNContextHolder>> {
 public:
  STDMETHODIMP get_PageWidth(long* value) override { return width_.Get(value); }
  STDMETHODIMP put_PageWidth(long value) override { return width_.Put(value); }
  STDMETHODIMP get_PageHeight(long* value) override { return height_.Get(value); }
  STDMETHODIMP put_PageHeight(long value) override { return height_.Put(value); }
  STDMETHODIMP get_LeftMargin(long* value) override { return left_margin_.Get(value); }
  STDMETHODIMP put_LeftMargin(long value) override { return left_margin_.Put(value); }
  STDMETHODIMP get_TopMargin(long* value) override { return top_margin_.Get(value); }
  STDMETHODIMP put_TopMargin(long value) override { return top_margin_.Put(value); }
  STDMETHODIMP get_RightMargin(long* value) override { return right_margin_.Get(value); }
  STDMETHODIMP put_RightMargin(long value) override { return right_margin_.Put(value); }
  STDMETHODIMP get_BottomMargin(long* value) override { return bottom_margin_.Get(value); }
  STDMETHODIMP put_BottomMargin(long value) override { return bottom_margin_.Put(value); }
  STDMETHODIMP get_PageNumber(long* value) override { return number_.Get(value); }
  STDMETHODIMP put_PageNumber(long value) override { return number_.Put(value); }
  STDMETHODIMP get_LastPageNumber(long* value) override { return last_number_.Get(value); }
  STDMETHODIMP put_LastPageNumber(long value) override { return last_number_.Put(value); }
  STDMETHODIMP get_IsPageComplete(VARIANT_BOOL* value) override { return complete_.Get(value); }
  STDMETHODIMP put_IsPageComplete(VARIANT_BOOL value) override { return complete_.Put(value); }
  STDMETHODIMP get_SectionInstances(IVQNSectionInstances** value) override { return sections_.GetReporting(value); }
  STDMETHODIMP put_SectionInstances(IVQNSectionInstances* value) override { return sections_.Put(value); }
  STDMETHODIMP get_LineObjectInstances(IVQNLineObjectInstances** value) override { return lines_.GetReporting(value); }
  STDMETHODIMP put_LineObjectInstances(IVQNLineObjectInstances* value) override { return lines_.Put(value); }
  STDMETHODIMP get_BoxObjectInstances(IVQNBoxObjectInstances** value) override { return boxes_.GetReporting(value); }
  STDMETHODIMP put_BoxObjectInstances(IVQNBoxObjectInstances* value) override { return boxes_.Put(value); }
  STDMETHODIMP get_ReportName(BSTR* value) override { return report_name_.Get(value); }
  STDMETHODIMP put_ReportName(BSTR value) override { return report_name_.Put(value); }
  STDMETHODIMP get_DrillDownContext(IVQNGroupTreeNodeID** value) override { return drill_down_.Get(value); }
  STDMETHODIMP put_DrillDownContext(IVQNGroupTreeNodeID* value) override { return drill_down_.Put(value); }
  STDMETHODIMP get_SubreportContext(IVQNSubreportContext** value) override { return subreport_.Get(value); }
  STDMETHODIMP put_SubreportContext(IVQNSubreportContext* value) override { return subreport_.Put(value); }
  STDMETHODIMP get_IsLastPage(VARIANT_BOOL* value) override { return last_.Get(value); }
  STDMETHODIMP put_IsLastPage(VARIANT_BOOL value) override { return last_.Put(value); }
  STDMETHODIMP get_ReportTitle(BSTR* value) override { return report_title_.Get(value); }
  STDMETHODIMP put_ReportTitle(BSTR value) override { return report_title_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNPageObjectInstance;
    visit(L"SectionInstances", sections_, &I::get_SectionInstances, &I::put_SectionInstances);
    visit(L"LineObjectInstances", lines_, &I::get_LineObjectInstances, &I::put_LineObjectInstances);
    visit(L"BoxObjectInstances", boxes_, &I::get_BoxObjectInstances, &I::put_BoxObjectInstances);
    visit(L"PageWidth", width_, &I::get_PageWidth, &I::put_PageWidth);
    visit(L"PageHeight", height_, &I::get_PageHeight, &I::put_PageHeight);
    visit(L"LeftMargin", left_margin_, &I::get_LeftMargin, &I::put_LeftMargin);
    visit(L"RightMargin", right_margin_, &I::get_RightMargin, &I::put_RightMargin);
    visit(L"TopMargin", top_margin_, &I::get_TopMargin, &I::put_TopMargin);
    visit(L"BottomMargin", bottom_margin_, &I::get_BottomMargin, &I::put_BottomMargin);
    visit(L"PageNumber", number_, &I::get_PageNumber, &I::put_PageNumber);
    visit(L"LastPageNumber", last_number_, &I::get_LastPageNumber, &I::put_LastPageNumber);
    visit(L"IsPageComplete", complete_, &I::get_IsPageComplete, &I::put_IsPageComplete);
    visit(L"ReportName", report_name_, &I::get_ReportName, &I::put_ReportName);
    visit(L"DrillDownContext", drill_down_, &I::get_DrillDownContext, &I::put_DrillDownContext);
    visit(L"SubreportContext", subreport_, &I::get_SubreportContext, &I::put_SubreportContext);
  }

 private:
  MadeOnRead<IVQNSectionInstances, kSectionInstances> sections_;
  MadeOnRead<IVQNLineObjectInstances, kLineObjectInstances> lines_;
  MadeOnRead<IVQNBoxObjectInstances, kBoxObjectInstances> boxes_;
  Long width_, height_, left_margin_, right_margin_, top_margin_, bottom_margin_;
  Long number_, last_number_;
  Flag complete_ = true;
  Text report_name_;
  Child<IVQNGroupTreeNodeID> drill_down_;
  Child<IVQNSubreportContext> subreport_;

  // Never copied, compared or saved.
  Flag last_;
  Text report_title_;
};

}  // namespace

constinit const ClassOf<IVQNPageObjectInstance> kPageObjectInstance =
    Define<PageObjectInstance>(CLSID_PageObjectInstance, L"PageObjectInstance");

}  // namespace vellumar
