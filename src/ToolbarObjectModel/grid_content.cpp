#include "ToolbarObjectModel/classes.h"
#include "vellumar/common/properties.h"

namespace vellumar {
namespace {

// One page of a viewer's record grid. It only stores what it is given, and never calls the objects that it holds.
class QNGridContent final : public Implements<IQNGridContent, IDispatch, ISupportErrorInfo> {
 public:
  static constexpr bool kAggregatable = false;

  STDMETHODIMP get_Cursor(IDataCursor** value) override { return cursor_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_Cursor(IDataCursor* value) override { return cursor_.Put(value); }
  STDMETHODIMP get_Captions(IStrings** value) override { return captions_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_Captions(IStrings* value) override { return captions_.Put(value); }
  STDMETHODIMP get_PageSize(long* value) override { return page_size_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_PageSize(long value) override { return page_size_.Put(value); }
  STDMETHODIMP get_StartRecordNumber(long* value) override { return start_record_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_StartRecordNumber(long value) override { return start_record_.Put(value); }
  STDMETHODIMP get_CaptionStyle(BSTR* value) override { return caption_style_.Get(value); }
  STDMETHODIMP put_CaptionStyle(BSTR value) override { return caption_style_.Put(value); }
  STDMETHODIMP get_ContentStyle(BSTR* value) override { return content_style_.Get(value); }
  STDMETHODIMP put_ContentStyle(BSTR value) override { return content_style_.Put(value); }
  STDMETHODIMP get_Title(BSTR* value) override { return title_.Get(value); }
  STDMETHODIMP put_Title(BSTR value) override { return title_.Put(value); }
  STDMETHODIMP get_TitleStyle(BSTR* value) override { return title_style_.Get(value); }
  STDMETHODIMP put_TitleStyle(BSTR value) override { return title_style_.Put(value); }
  STDMETHODIMP get_TopToolbar(IVQNToolbar** value) override { return top_toolbar_.Get(value); }
  STDMETHODIMP put_TopToolbar(IVQNToolbar* value) override { return top_toolbar_.Put(value); }
  STDMETHODIMP get_BottomToolbar(IVQNToolbar** value) override { return bottom_toolbar_.Get(value); }
  STDMETHODIMP put_BottomToolbar(IVQNToolbar* value) override { return bottom_toolbar_.Put(value); }
  STDMETHODIMP get_ColumnFormats(IViewerColumnFormats** value) override { return formats_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_ColumnFormats(IViewerColumnFormats* value) override { return formats_.Put(value); }
  STDMETHODIMP get_Groups(IDataGroups** value) override { return groups_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_Groups(IDataGroups* value) override { return groups_.Put(value); }
  STDMETHODIMP get_TableStyle(BSTR* value) override { return table_style_.Get(value); }
  STDMETHODIMP put_TableStyle(BSTR value) override { return table_style_.Put(value); }

 private:
  Child<IStrings> captions_;
  Text caption_style_, content_style_;
  Long start_record_;
  Long page_size_ = 10;
  Child<IDataCursor> cursor_;
  Text title_, title_style_, table_style_;
  Child<IVQNToolbar> top_toolbar_, bottom_toolbar_;
  Child<IDataGroups> groups_;
  Child<IViewerColumnFormats> formats_;
};

}  // namespace

constinit const ClassOf<IQNGridContent> kQNGridContent = Define<QNGridContent>(CLSID_QNGridContent, L"QNGridContent");

}  // namespace vellumar
