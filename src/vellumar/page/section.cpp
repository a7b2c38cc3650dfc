#include "vellumar/common/collection.h"
#include "vellumar/objects/classes.h"
#include "vellumar/page/classes.h"

namespace vellumar {
namespace {

// One band of a page, with the report objects printed in it.
class SectionInstance final : public Model<SectionInstance, IVQNSectionInstance> {
 public:
  STDMETHODIMP get_OffsetInPageX(long* value) override { return x_.Get(value); }
  STDMETHODIMP put_OffsetInPageX(long value) override { return x_.Put(value); }
  STDMETHODIMP get_OffsetInPageY(long* value) override { return y_.Get(value); }
  STDMETHODIMP put_OffsetInPageY(long value) override { return y_.Put(value); }
  STDMETHODIMP get_Width(long* value) override { return width_.Get(value); }
  STDMETHODIMP put_Width(long value) override { return width_.Put(value); }
  STDMETHODIMP get_Height(long* value) override { return height_.Get(value); }
  STDMETHODIMP put_Height(long value) override { return height_.Put(value); }
  STDMETHODIMP get_BackgroundColor(OLE_COLOR* value) override { return background_.Get(value); }
  STDMETHODIMP put_BackgroundColor(OLE_COLOR value) override { return background_.Put(value); }
  STDMETHODIMP get_Kind(SectionKindEnum* value) override { return kind_.Get(value); }
  STDMETHODIMP put_Kind(SectionKindEnum value) override { return kind_.Put(value); }
  STDMETHODIMP get_GroupTreeNodeID(IVQNGroupTreeNodeID** value) override { return group_.Get(value); }
  STDMETHODIMP put_GroupTreeNodeID(IVQNGroupTreeNodeID* value) override { return group_.Put(value); }
  STDMETHODIMP get_EnableUnderlaySection(VARIANT_BOOL* value) override { return underlay_.Get(value); }
  STDMETHODIMP put_EnableUnderlaySection(VARIANT_BOOL value) override { return underlay_.Put(value); }
  STDMETHODIMP get_ReportObjectInstances(IVQNReportObjectInstances** value) override {
    return objects_.GetReporting(value);
  }
  STDMETHODIMP put_ReportObjectInstances(IVQNReportObjectInstances* value) override { return objects_.Put(value); }
  STDMETHODIMP get_StyleSheetName(BSTR* value) override { return style_sheet_.Get(value); }
  STDMETHODIMP put_StyleSheetName(BSTR value) override { return style_sheet_.Put(value); }
  STDMETHODIMP get_SectionName(BSTR* value) override { return name_.Get(value); }
  STDMETHODIMP put_SectionName(BSTR value) override { return name_.Put(value); }
  STDMETHODIMP get_OverriddenInfo(long* value) override { return overridden_.Get(value); }
  STDMETHODIMP put_OverriddenInfo(long value) override { return overridden_.Put(value); }
  STDMETHODIMP get_Highlight(VARIANT_BOOL* value) override { return highlight_.Get(value); }
  STDMETHODIMP put_Highlight(VARIANT_BOOL value) override { return highlight_.Put(value); }

  // The section's own path, or else its group's.
  STDMETHODIMP get_GroupNamePath(BSTR* value) override {
    if (!value) return E_POINTER;
    if (group_name_path_.value().empty() && group_.value()) return group_.value()->get_GroupNamePath(value);
    return group_name_path_.Get(value);
  }
  STDMETHODIMP put_GroupNamePath(BSTR value) override {
    return group_name_path_.Put(value && *value ? value : nullptr);
  }

  STDMETHODIMP IsPropertyOverridden(QnOverriddenPropertyEnum property, VARIANT_BOOL* answer) override {
    return overridden_.IsOverridden(property, answer);
  }

  void Properties(auto& visit) {
    using I = IVQNSectionInstance;
    visit(L"OverriddenInfo", overridden_, &I::get_OverriddenInfo, &I::put_OverriddenInfo);
    visit(L"StyleSheetName", style_sheet_, &I::get_StyleSheetName, &I::put_StyleSheetName);
    visit(L"SectionName", name_, &I::get_SectionName, &I::put_SectionName);
    visit(L"Kind", kind_, &I::get_Kind, &I::put_Kind);
    visit(L"GroupTreeNodeID", group_, &I::get_GroupTreeNodeID, &I::put_GroupTreeNodeID);
    visit(L"ReportObjectInstances", objects_, &I::get_ReportObjectInstances, &I::put_ReportObjectInstances);
    visit(L"BackgroundColor", background_, &I::get_BackgroundColor, &I::put_BackgroundColor);
    visit(L"EnableUnderlaySection", underlay_, &I::get_EnableUnderlaySection, &I::put_EnableUnderlaySection);
    visit(L"OffsetInPageX", x_, &I::get_OffsetInPageX, &I::put_OffsetInPageX);
    visit(L"OffsetInPageY", y_, &I::get_OffsetInPageY, &I::put_OffsetInPageY);
    visit(L"Width", width_, &I::get_Width, &I::put_Width);
    visit(L"Height", height_, &I::get_Height, &I::put_Height);
  }

 private:
  OverrideMask<qnOverriddenPropertyBackgroundColor, qnOverriddenPropertyStyleSheetName,
               qnOverriddenPropertyEnableUnderlaySection>
      overridden_;
  Text style_sheet_, name_;
  Named<SectionKindEnum, SectionKindNames> kind_;
  Child<IVQNGroupTreeNodeID> group_;
  MadeOnRead<IVQNReportObjectInstances, kReportObjectInstances> objects_;
  Color background_;
  Flag underlay_;
  Long x_, y_, width_, height_;

  // Never copied, compared or saved.
  StrictFlag highlight_;
  NullableText group_name_path_;
};

using SectionInstances = Collection<IVQNSectionInstances, IVQNSectionInstance, L"SectionInstance", 32>;

}  // namespace

constinit const ClassOf<IVQNSectionInstance> kSectionInstance =
    Define<SectionInstance>(CLSID_SectionInstance, L"SectionInstance");
constinit const ClassOf<IVQNSectionInstances> kSectionInstances =
    Define<SectionInstances>(CLSID_SectionInstances, L"SectionInstances");

}  // namespace vellumar
