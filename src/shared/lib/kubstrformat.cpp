#include "shared/lib/kubstrformat.h"

#include <exception>
#include <string_view>

#include "shared/lib/ku_error.h"
#include "shared/lib/kubstr.h"
#include "shared/lib/kubstrbuffer.h"

namespace vellumar {

BstrFormatter& BstrFormatter::operator<<(const wchar_t* text) {
  try {
    if (arguments_.empty()) arguments_.reserve(5);
    arguments_.emplace_back(text);
  } catch (const std::exception&) {
    ThrowErrorAt(E_OUTOFMEMORY);
  }
  return *this;
}

BstrFormatter& BstrFormatter::operator<<(long number) { return *this << BstrFromLong(number).Get(); }

Bstr BstrFormatter::Format() const {
  std::wstring_view rest = format_.view();
  size_t expected_length = rest.size();
  for (const Bstr& argument : arguments_) expected_length += argument.view().size();
  BstrBuffer text;
  text.Reserve(expected_length);

  for (size_t percent; (percent = rest.find(L'%')) != rest.npos;) {
    text.AppendChars(rest.data(), percent);
    rest.remove_prefix(percent + 1);
    std::wstring_view after_insert = rest;
    if (const unsigned number = TakeDecimal(after_insert).value_or(0); number >= 1 && number <= arguments_.size()) {
      text.Append(arguments_[number - 1].Get());
      rest = after_insert;
    } else {
      text.AppendChar(L'%');
      if (rest.starts_with(L'%')) rest.remove_prefix(1);
    }
  }
  text.AppendChars(rest.data(), rest.size());
  return Bstr(text.c_str());
}

}  // namespace vellumar
