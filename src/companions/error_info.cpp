/*
 * Stores one error and offers it through two sets of methods over the same fields. The standard
 * setters of ICreateErrorInfo and the properties of IQNErrorInfo both write the source and the
 * description, so what one side sets the other reads. The code, file, line and inner error are
 * reached through IQNErrorInfo, and the GUID and help details through the standard interfaces.
 */
#include "companions/classes.h"
#include "vellumar/common/properties.h"

namespace vellumar {
namespace {

// One link of an error chain: a standard error object that also knows its HRESULT, its place and its cause.
class QNErrorInfo final : public Implements<IQNErrorInfo, IDispatch, IErrorInfo, ICreateErrorInfo> {
 public:
  STDMETHODIMP get_ErrorCode(long* value) override { return code_.Get(value); }
  STDMETHODIMP put_ErrorCode(long value) override { return code_.Put(value); }
  STDMETHODIMP get_Source(BSTR* value) override { return source_.Get(value); }
  STDMETHODIMP put_Source(BSTR value) override { return source_.Put(value); }
  STDMETHODIMP get_Description(BSTR* value) override { return description_.Get(value); }
  STDMETHODIMP put_Description(BSTR value) override { return description_.Put(value); }
  STDMETHODIMP get_SourceFile(BSTR* value) override { return file_.Get(value); }
  STDMETHODIMP put_SourceFile(BSTR value) override { return file_.Put(value); }
  STDMETHODIMP get_Line(long* value) override { return line_.Get(value); }
  STDMETHODIMP put_Line(long value) override { return line_.Put(value); }
  // Following this from error to error walks the chain from an effect towards its cause.
  STDMETHODIMP get_InnerError(IQNErrorInfo** value) override { return inner_error_.Get(value); }
  STDMETHODIMP put_InnerError(IQNErrorInfo* value) override { return inner_error_.Put(value); }

  STDMETHODIMP GetGUID(GUID* value) override { return guid_.Get(value); }
  STDMETHODIMP SetGUID(REFGUID value) override { return guid_.Put(value); }
  STDMETHODIMP GetSource(BSTR* value) override { return source_.Get(value); }
  // Writes the field that put_Source writes, so the later of the two calls decides. The same holds
  // for SetDescription and put_Description.
  STDMETHODIMP SetSource(LPOLESTR value) override { return source_.Put(value); }
  STDMETHODIMP GetDescription(BSTR* value) override { return description_.Get(value); }
  STDMETHODIMP SetDescription(LPOLESTR value) override { return description_.Put(value); }
  STDMETHODIMP GetHelpFile(BSTR* value) override { return help_file_.Get(value); }
  STDMETHODIMP SetHelpFile(LPOLESTR value) override { return help_file_.Put(value); }
  STDMETHODIMP GetHelpContext(DWORD* value) override { return help_context_.Get(value); }
  STDMETHODIMP SetHelpContext(DWORD value) override { return help_context_.Put(value); }

 private:
  // Code that fills an error through ICreateErrorInfo alone leaves this, the file, the line and
  // the inner error untouched, as that interface has no setters for them.
  Long code_;
  Text source_, description_;
  Text file_;
  Long line_;
  Child<IQNErrorInfo> inner_error_;
  Scalar<GUID> guid_;
  NullableText help_file_;
  Scalar<DWORD> help_context_;
};

}  // namespace

constinit const ClassOf<IQNErrorInfo> kQNErrorInfo = Define<QNErrorInfo>(CLSID_QNErrorInfo, L"QNErrorInfo");

}  // namespace vellumar
