/*
 * Turns ErrorDetails into COM error objects and reads them back from a _com_error.
 * BuildErrorObject opens a BuildScope, tries the extended object with its chain of inner errors,
 * and falls back to the system's standard one. The scopes of a thread are linked through a
 * per-thread slot, so a nested build can tell that it is nested. Each scope also puts the thread's
 * error information back when it ends.
 */
#include "shared/lib/error_object.h"

#include "kucommonmodel.h"
#include "shared/lib/thread_slot.h"

namespace vellumar {
namespace {

// Marks the thread as building an error object. The server of QNErrorInfo uses this code too, so a failure in there
// comes back here: it must neither ask for another QNErrorInfo nor change the thread's error information.
class BuildScope {
 public:
  BuildScope() noexcept : outer_(innermost_.Get()) {
    innermost_.Set(this);
    // GetErrorInfo takes the object off the thread, so this scope holds it until the destructor
    // hands it back.
    GetErrorInfo(0, thread_error_.GetAddressOf());
  }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
  ~BuildScope() {
    // Overwrites whatever the calls made during the build left behind; a null object clears the
    // thread's information.
    SetErrorInfo(0, thread_error_.Get());
    innermost_.Set(outer_);
  }

  bool IsNested() const noexcept { return outer_; }

 private:
  static inline const ThreadSlot<BuildScope> innermost_;

  BuildScope* const outer_;
  ComPtr<IErrorInfo> thread_error_;
};

Bstr PathOf(std::source_location where) noexcept {
  const int size = MultiByteToWideChar(CP_UTF8, 0, where.file_name(), -1, nullptr, 0);
  // The size counts the closing NUL: "a.cpp" gives 6, an empty name 1 and a failed conversion 0.
  // SysAllocStringLen adds room for the NUL itself, so it is asked for 5 characters and the second
  // conversion may still write 6.
  if (size <= 1) return {};
  Bstr path = Bstr::Adopt(SysAllocStringLen(nullptr, size - 1));
  if (path.Get()) MultiByteToWideChar(CP_UTF8, 0, where.file_name(), -1, path.Get(), size);
  return path;
}

void SetStandardFields(ICreateErrorInfo* object, const ErrorDetails& details) noexcept {
  if (!object) return;
  object->SetDescription(details.description.Get());
  object->SetSource(details.source.Get());
  object->SetGUID(details.guid);
  object->SetHelpContext(details.help_context);
  object->SetHelpFile(details.help_file.Get());
}

ComPtr<IQNErrorInfo> AsInnerError(const _com_error* inner) noexcept;

ComPtr<IQNErrorInfo> BuildExtendedObject(const ErrorDetails& details) noexcept {
  ComPtr<IQNErrorInfo> object;
  if (FAILED(CoCreateInstance(CLSID_QNErrorInfo, nullptr, CLSCTX_ALL, IID_PPV_ARGS(object.GetAddressOf())))) {
    return nullptr;
  }
  const ComPtr<IQNErrorInfo> inner = AsInnerError(details.inner);
  object->put_ErrorCode(details.result);
  object->put_Source(details.source.Get());
  object->put_Description(details.description.Get());
  object->put_SourceFile(PathOf(details.where).Get());
  object->put_Line(details.where.line() ? static_cast<long>(details.where.line()) : -1);
  object->put_InnerError(inner.Get());
  SetStandardFields(As<ICreateErrorInfo>(object).Get(), details);
  return object;
}

// Only extended objects can be chained, so a standard one is copied into one.
ComPtr<IQNErrorInfo> AsInnerError(const _com_error* inner) noexcept {
  const ComPtr<IErrorInfo> object = inner ? ErrorObjectOf(*inner) : nullptr;
  if (!object) return nullptr;
  const ComPtr<IQNErrorInfo> extended = As<IQNErrorInfo>(object);
  // BuildExtendedObject calls back here for its own inner error, but ReadErrorDetails leaves that
  // null, so the recursion ends after one copy.
  return extended.Get() ? extended : BuildExtendedObject(ReadErrorDetails(*inner));
}

}  // namespace

// ErrorInfo() returns a reference already added for the caller, which Adopt takes over without
// adding another.
ComPtr<IErrorInfo> ErrorObjectOf(const _com_error& error) noexcept { return Adopt(error.ErrorInfo()); }

ErrorDetails ReadErrorDetails(const _com_error& error) noexcept {
  ErrorDetails details{.result = error.Error()};
  if (const ComPtr<IErrorInfo> object = ErrorObjectOf(error)) {
    object->GetGUID(&details.guid);
    object->GetSource(details.source.Out());
    object->GetDescription(details.description.Out());
    object->GetHelpFile(details.help_file.Out());
    object->GetHelpContext(&details.help_context);
  }
  return details;
}

ComPtr<IErrorInfo> BuildErrorObject(const ErrorDetails& details) noexcept {
  const BuildScope scope;
  // A nested call goes straight to the standard object; creating another QNErrorInfo here could
  // fail in the same way and recurse without end.
  if (!scope.IsNested()) {
    if (ComPtr<IErrorInfo> extended = As<IErrorInfo>(BuildExtendedObject(details))) return extended;
  }
  ComPtr<ICreateErrorInfo> standard;
  CreateErrorInfo(standard.GetAddressOf());
  SetStandardFields(standard.Get(), details);
  return As<IErrorInfo>(standard);
}

}  // namespace vellumar
