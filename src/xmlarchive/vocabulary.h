#pragma once

// The fixed names and texts of the XML format.

#include <string_view>

namespace vellumar {

inline constexpr wchar_t kFormatVersion[] = L"2";

// A class name is this prefix and the name of the class; its ProgID adds a dot and the format version.
inline constexpr std::wstring_view kClassNamePrefix = L"QuillonReports.";

inline constexpr wchar_t kVersionAttribute[] = L"version";
inline constexpr wchar_t kTypeAttribute[] = L"xsi:type";
inline constexpr wchar_t kIdAttribute[] = L"id";
inline constexpr wchar_t kContentIdAttribute[] = L"content-id";

inline constexpr wchar_t kVariantTypeAttribute[] = L"VariantType";
inline constexpr wchar_t kDateTimeType[] = L"dateTime";

inline constexpr wchar_t kAlgorithmAttribute[] = L"EncrAlgo";
inline constexpr wchar_t kAlgorithmName[] = L"KV8-EncryptPasswordDB";

inline constexpr wchar_t kDefaultNamespace[] = L"urn:quillon-reports:schemas";
inline constexpr wchar_t kSchemaNamespace[] = L"http://www.w3.org/2001/XMLSchema";
inline constexpr wchar_t kSchemaInstanceNamespace[] = L"http://www.w3.org/2001/XMLSchema-instance";

}  // namespace vellumar
