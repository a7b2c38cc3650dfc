#pragma once

#include <string>

#include "shared/lib/resource_strings.h"
#include "vellumar/common/model.h"
#include "vellumar/objects/bookmark.h"
#include "vellumar/objects/bounds.h"
#include "vellumar/objects/tool_tip.h"

namespace vellumar {

// What every report object has. The class Self gives kKind, and either kToolTip or a DefaultToolTip of its own.
template <class Self, class... Interfaces>
class IVQNReportObjectInstanceImpl : public Bounds<Model<Self, Interfaces..., IVQNReportObjectInstance>> {
 public:
  // Whether the default tool tip is stored even by a read that is refused for its null out pointer.
  static constexpr bool kToolTipBeforeNullCheck = false;

  std::wstring DefaultToolTip() const { return LoadModuleString(Self::kToolTip); }

  STDMETHODIMP get_ToolTipText(BSTR* value) override {
    if (!value && !Self::kToolTipBeforeNullCheck) return E_POINTER;
    return tool_tip_.Get(value, [this] { return static_cast<Self*>(this)->DefaultToolTip(); });
  }
  STDMETHODIMP put_ToolTipText(BSTR value) override { return tool_tip_.Put(value); }

  STDMETHODIMP get_Kind(QnObjectInstanceKindEnum* value) override { return kind_.Get(value); }
  STDMETHODIMP put_Kind(QnObjectInstanceKindEnum value) override { return kind_.Put(value); }
  STDMETHODIMP get_Visible(VARIANT_BOOL* value) override { return visible_.Get(value); }
  STDMETHODIMP put_Visible(VARIANT_BOOL value) override { return visible_.Put(value); }
  STDMETHODIMP get_HyperLink(BSTR* value) override { return hyperlink_.Get(value); }
  STDMETHODIMP put_HyperLink(BSTR value) override { return hyperlink_.Put(value); }
  STDMETHODIMP get_Border(IVQNRuntimeBorder** value) override { return border_.Get(value); }
  STDMETHODIMP put_Border(IVQNRuntimeBorder* value) override { return border_.Put(value); }
  STDMETHODIMP get_SplitAtTop(VARIANT_BOOL* value) override { return split_at_top_.Get(value); }
  STDMETHODIMP put_SplitAtTop(VARIANT_BOOL value) override { return split_at_top_.Put(value); }
  STDMETHODIMP get_SplitAtBottom(VARIANT_BOOL* value) override { return split_at_bottom_.Get(value); }
  STDMETHODIMP put_SplitAtBottom(VARIANT_BOOL value) override { return split_at_bottom_.Put(value); }
  STDMETHODIMP get_ReportObjectName(BSTR* value) override { return name_.Get(value); }
  STDMETHODIMP put_ReportObjectName(BSTR value) override { return name_.Put(value); }
  STDMETHODIMP get_StyleSheetName(BSTR* value) override { return style_sheet_.Get(value); }
  STDMETHODIMP put_StyleSheetName(BSTR value) override { return style_sheet_.Put(value); }
  STDMETHODIMP get_Rotation(RotationEnum* value) override { return rotation_.Get(value); }
  STDMETHODIMP put_Rotation(RotationEnum value) override { return rotation_.Put(value); }
  STDMETHODIMP get_HorizontalAlignment(HorizontalAlignmentEnum* value) override { return alignment_.Get(value); }
  STDMETHODIMP put_HorizontalAlignment(HorizontalAlignmentEnum value) override { return alignment_.Put(value); }
  STDMETHODIMP get_DataContext(BSTR* value) override { return data_context_.Get(value); }
  STDMETHODIMP put_DataContext(BSTR value) override { return data_context_.Put(value); }
  STDMETHODIMP get_OverriddenInfo(long* value) override { return overridden_.Get(value); }
  STDMETHODIMP put_OverriddenInfo(long value) override { return overridden_.Put(value); }
  STDMETHODIMP get_ReportPartBookmark(IReportPartBookmark** value) override { return bookmark_.Get(value); }
  STDMETHODIMP put_ReportPartBookmark(IReportPartBookmark* value) override { return bookmark_.Put(value); }
  STDMETHODIMP get_Highlight(VARIANT_BOOL* value) override { return highlight_.Get(value); }
  STDMETHODIMP put_Highlight(VARIANT_BOOL value) override { return highlight_.Put(value); }
  STDMETHODIMP get_GroupNamePath(BSTR* value) override { return group_name_path_.Get(value); }
  STDMETHODIMP put_GroupNamePath(BSTR value) override { return group_name_path_.Put(value); }
  STDMETHODIMP get_GroupName(BSTR* value) override { return group_name_.Get(value); }
  STDMETHODIMP put_GroupName(BSTR value) override { return group_name_.Put(value); }

  STDMETHODIMP GetObjectText(BSTR* text) override { return NullableText().Get(text); }
  STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* answer) override { return HandOut(false, answer); }
  STDMETHODIMP HasHyperLink(VARIANT_BOOL* answer) override { return HandOut(!hyperlink_.value().empty(), answer); }

  STDMETHODIMP IsPropertyOverridden(QnOverriddenPropertyEnum property, VARIANT_BOOL* answer) override {
    return overridden_.IsOverridden(property, answer);
  }

  STDMETHODIMP HasReportPartBookmark(VARIANT_BOOL* answer) override {
    if (!answer) return E_POINTER;
    *answer = VARIANT_FALSE;
    return AtBoundary<Boundary::kGuarded>([&] { return HandOut(LeadsToReportPart(bookmark_.value()), answer); });
  }

  void Properties(auto& visit) {
    using I = IVQNReportObjectInstance;
    IVQNReportObjectInstanceImpl::Bounds::Properties(visit);
    visit(L"Visible", visible_, &I::get_Visible, &I::put_Visible);
    visit(L"SplitAtTop", split_at_top_, &I::get_SplitAtTop, &I::put_SplitAtTop);
    visit(L"SplitAtBottom", split_at_bottom_, &I::get_SplitAtBottom, &I::put_SplitAtBottom);
    visit(L"Kind", kind_, &I::get_Kind, &I::put_Kind);
    visit(L"HorizontalAlignment", alignment_, &I::get_HorizontalAlignment, &I::put_HorizontalAlignment);
    visit(L"Rotation", rotation_, &I::get_Rotation, &I::put_Rotation);
    visit(L"ReportObjectName", name_, &I::get_ReportObjectName, &I::put_ReportObjectName);
    visit(L"DataContext", data_context_, &I::get_DataContext, &I::put_DataContext);
    visit(L"HyperLink", hyperlink_, &I::get_HyperLink, &I::put_HyperLink);
    visit(L"ToolTipText", tool_tip_, &I::get_ToolTipText, &I::put_ToolTipText);
    visit(L"StyleSheetName", style_sheet_, &I::get_StyleSheetName, &I::put_StyleSheetName);
    visit(L"Border", border_, &I::get_Border, &I::put_Border);
    visit(L"ReportPartBookmark", bookmark_, &I::get_ReportPartBookmark, &I::put_ReportPartBookmark);
    visit(L"OverriddenInfo", overridden_, &I::get_OverriddenInfo, &I::put_OverriddenInfo);
    visit(L"Highlight", highlight_, &I::get_Highlight, &I::put_Highlight);
  }

 private:
  Flag visible_ = true;
  Flag split_at_top_, split_at_bottom_;
  StrictFlag highlight_;
  Named<QnObjectInstanceKindEnum, ObjectInstanceKindNames> kind_ = Self::kKind;
  Named<HorizontalAlignmentEnum, HorizontalAlignmentNames> alignment_;
  Named<RotationEnum, RotationNames> rotation_;
  OverrideMask<qnOverriddenPropertyVisible, qnOverriddenPropertyRotation, qnOverriddenPropertyStyleSheetName,
               qnOverriddenPropertyHorizontalAlignment>
      overridden_;
  Text name_, data_context_, hyperlink_, style_sheet_;
  ToolTip tool_tip_;
  Child<IVQNRuntimeBorder> border_;
  Child<IReportPartBookmark> bookmark_;
  NullableText group_name_path_, group_name_;  // Never copied, compared or saved.
};

}  // namespace vellumar
