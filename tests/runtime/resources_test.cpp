/*
 * Checks how texts, versions and code pages are found by language. A text comes from a module's
 * own tables or from a satellite, a library named after the module with a language suffix. The
 * fixture copies built libraries under such names into a temporary folder, where LoadResDll can be
 * seen to choose, refuse and unload them. ResourceDllManager keeps what it has found and falls
 * back to a module where there is no satellite. Some tests hold only under a certain user
 * language.
 */
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "runtime/helpers.h"
#include "shared/lib/kubstr.h"
#include "shared/lib/module_info.h"
#include "shared/lib/resource_dll_manager.h"
#include "shared/lib/resource_strings.h"
#include "shared/lib/satellite_search.h"
#include "support/client.h"

namespace vellumar::test {
namespace {

namespace fs = std::filesystem;

// Copied under different names, it plays both a module and the satellite of one.
constexpr wchar_t kSatellite[] = L"runtime_sample_RES_DE.dll";
constexpr wchar_t kNoSatellite[] = L"vellumar_companions.dll";

// Looks beside the running program, so the working directory does not matter.
fs::path Built(const wchar_t* name) { return fs::path(ModulePath(nullptr)).replace_filename(name); }

// Only the last extension is cut, so "my.app_RES_DE.dll" keeps its first dot.
std::wstring FileName(const Library& library) {
  return library ? fs::path(ModulePath(library.get())).stem().wstring() : L"none";
}

TEST(StringTable, TheProductHasEveryTextInSevenLanguages) {
  const Library product(LoadLibraryW(Built(L"vellumar.dll").c_str()));
  ASSERT_TRUE(product);
  const std::pair<LANGID, const wchar_t*> subreport[] = {
      {1033, L"Subreport"}, {7, L"Unterbericht"},  {10, L"Subinforme"}, {12, L"Sous-état"},
      {16, L"Sottoreport"}, {17, L"サブレポート"}, {2052, L"子报表"}};
  for (const auto& [language, text] : subreport) {
    EXPECT_STREQ(LoadStringAlloc(product.get(), language, 114).get(), text);
    // Goes one id beyond either end of the range: 99 and 118 have to be absent.
    for (UINT id = 99; id <= 118; ++id) {
      EXPECT_EQ(LoadStringAlloc(product.get(), language, id) != nullptr, id >= 100 && id <= 117)
          << language << ' ' << id;
    }
  }
}

TEST(StringTable, IsEnglishByDefault) {
  EXPECT_EQ(LoadModuleString(StringId::kNumber), L"Number");
  Bstr text;
  AssignResourceString(text, IDS_OLAP_GRID);
  EXPECT_EQ(text.view(), L"OLAP Grid");
  // A missing text replaces the earlier value with an empty string, not with null.
  AssignResourceString(text, 999);
  EXPECT_STREQ(text.Get(), L"");
}

// Needs a run in which the user's language is German; a test filter can pick it by its suite name.
TEST(GermanStringTable, FollowsTheUsersLanguage) { EXPECT_EQ(LoadModuleString(StringId::kCurrency), L"Währung"); }

// Needs a Japanese user language, which LANG_USER_DEFAULT then stands for in the code page lookup.
TEST(JapaneseStringTable, FollowsTheUsersLanguage) {
  EXPECT_EQ(LoadModuleString(StringId::kNumber), L"数値");
  EXPECT_EQ(AnsiCodePageOfLanguage(LANG_USER_DEFAULT), 932u);
}

TEST(StringTable, IsReadInExactlyOneLanguageOrWithFallbacks) {
  // Room for eight characters and the terminator, so the German text of 12 arrives cut as
  // "Zeichenf".
  wchar_t buffer[9];
  size_t length;
  // The exact lookup treats German with a sublanguage and plain German as two languages. With an
  // empty buffer it still reports the length of the whole text.
  EXPECT_FALSE(LoadStringInLanguage(ThisModule(), kGerman, IDS_STRING, buffer, length));
  EXPECT_TRUE(LoadStringInLanguage(ThisModule(), LANG_GERMAN, IDS_STRING, {}, length));
  EXPECT_EQ(length, 12u);

  const struct {
    LANGID language;
    UINT id;
    std::wstring text;
  } cases[] = {{1033, 1, L"of the p"},    {kGerman, IDS_STRING, L"Zeichenf"},        {kGerman, 2, L"English"},
               {kGerman, 1, L"Canadian"}, {0x0C0A, IDS_MODULE_VERSION, L"4,0,3,17"}, {kGerman, 3, L""}};
  for (const auto& [language, id, text] : cases) {
    // Without this, the text of the case before would still be there if nothing were written for
    // id 3, which is found nowhere.
    buffer[0] = L'\0';
    EXPECT_EQ(LoadStringWithFallbacks(ThisModule(), language, id, buffer), text.size());
    EXPECT_EQ(buffer, text);
  }
}

TEST(CodePages, FollowTheLanguage) {
  // The sublanguage can decide: 0x0804 and 0x0404 share the primary language Chinese but give 936
  // and 950.
  const std::pair<LANGID, UINT> cases[] = {{0x0804, 936},  {0x1004, 936},  {0x0404, 950},
                                           {0x0412, 949},  {0x0812, 1361}, {0x0C1A, 1250},
                                           {0x0419, 1251}, {0x0401, 1256}, {kGerman, 1252}};
  for (const auto& [language, page] : cases) EXPECT_EQ(AnsiCodePageOfLanguage(language), page) << language;
}

TEST(Versions, AreFourBytes) {
  // The first part is the highest byte: 4,0,3,17 gives 04 00 03 11, and absent parts count as 0. A
  // part above 255 voids the version. A fifth part is dropped but still checked, so 5 passes and
  // 256 does not. 4294967297 is 2^32 + 1 and must not wrap round to 1.
  const std::pair<const wchar_t*, DWORD> cases[] = {{L"4,0,3,17", 0x04000311},
                                                    {L"4, 1", 0x04010000},
                                                    {L"255\t2\n3 4,5,999", 0xFF020304},
                                                    {L"4,0,3,300", 0},
                                                    {L"4,0,3,17,256", 0},
                                                    {L"4,-1", 0},
                                                    {L"4,4294967297", 0},
                                                    {L"", 0}};
  for (const auto& [text, version] : cases) EXPECT_EQ(ParseVersionText(text), version) << testing::PrintToString(text);
}

// A folder of its own in which a test lays out a module and its satellites.
class Satellites : public testing::Test {
 protected:
  Satellites() { fs::create_directories(folder_); }
  // Windows does not delete a loaded library, so each must be released first; the tests hold them
  // as locals, which are gone before this destructor runs.
  ~Satellites() override { fs::remove_all(folder_); }

  fs::path Place(const wchar_t* built, const std::wstring& name) {
    const fs::path copy = folder_ / (name + L".dll");
    // Throws if the name is already taken, so a test can place each name only once.
    fs::copy_file(Built(built), copy);
    return copy;
  }
  Library Load(const wchar_t* built, const std::wstring& name) {
    return Library(LoadLibraryW(Place(built, name).c_str()));
  }

 private:
  // The process id keeps test processes that run side by side out of each other's folder.
  const fs::path folder_ = fs::temp_directory_path() / ("satellites." + std::to_string(GetCurrentProcessId()));
};

TEST_F(Satellites, EachNameHidesThoseTriedAfterIt) {
  const Library module = Load(kSatellite, L"my.app");
  EXPECT_EQ(FileName(LoadResDll(module.get(), kGerman)), L"none");
  // The names are placed in reverse order of the search: each new one wins over those already
  // there, so the one ending in xx is tried first and DE last.
  for (const wchar_t* name : {L"my.app_RES_DE", L"my.app_RES_DEU", L"my.app_RES_xx"}) {
    // Asked before the next name is placed, when at most the two German names exist.
    EXPECT_EQ(FileName(LoadResDll(module.get(), kFrench)), L"none");
    Place(kSatellite, name);
    EXPECT_EQ(FileName(LoadResDll(module.get(), kGerman)), name);
  }
}

TEST_F(Satellites, OneOfAnotherVersionOrOfNoneIsUnloaded) {
  // The satellite of a lacks the version export, and that of b reports a version which b itself
  // does not have.
  const Library versioned = Load(kSatellite, L"a"), unversioned = Load(kNoSatellite, L"b");
  const fs::path without_export = Place(kNoSatellite, L"a_RES_DE"), other_version = Place(kSatellite, L"b_RES_DE");
  EXPECT_FALSE(LoadResDll(versioned.get(), kGerman));
  EXPECT_FALSE(LoadResDll(unversioned.get(), kGerman));
  // A refused library must not stay loaded, or it would remain in the process and lock its file.
  EXPECT_FALSE(GetModuleHandleW(without_export.c_str()));
  EXPECT_FALSE(GetModuleHandleW(other_version.c_str()));
}

TEST_F(Satellites, TheManagerSearchesOnceAndFallsBack) {
  const Library module = Load(kSatellite, L"app");
  const fs::path german = Place(kSatellite, L"app_RES_DE");
  {
    // The inner scope ends the manager's life before the last check, which expects the satellite
    // to be unloaded with it.
    ResourceDllManager manager;
    EXPECT_TRUE(manager.SetResourceModules(module.get(), nullptr));
    const HMODULE found = manager.GetResourceModule(kGerman);
    EXPECT_EQ(found, GetModuleHandleW(german.c_str()));
    EXPECT_EQ(manager.GetResourceModule(kFrench), module.get());

    // Comes after the first search. Setting the same module again does not start another, so this
    // satellite goes unnoticed and only the fallback changes.
    Place(kSatellite, L"app_RES_xx");
    manager.SetResourceModules(module.get(), ThisModule());
    EXPECT_EQ(manager.GetResourceModule(kGerman), found);
    EXPECT_EQ(manager.GetResourceModule(kFrench), ThisModule());
    EXPECT_EQ(manager.GetResourceModule(LANG_USER_DEFAULT), ThisModule());
  }
  EXPECT_FALSE(GetModuleHandleW(german.c_str()));
}

TEST(ResourceDllManager, StartsFromTheHostAndItsBaseName) {
  ResourceDllManager& manager = ResourceDllManager::OfProcess();
  // Three characters and the terminator: "vom Satelliten" is cut to "vom".
  wchar_t buffer[4];
  EXPECT_EQ(manager.LoadResString(kGerman, 1, buffer), 3u);
  EXPECT_STREQ(buffer, L"vom");
  EXPECT_THAT(manager.FindResourceInLanguage(kGerman, MAKEINTRESOURCEW(7), RT_RCDATA),
              testing::ElementsAre('a', 'b', 'c'));
  EXPECT_TRUE(manager.FindResourceInLanguage(kFrench, MAKEINTRESOURCEW(7), RT_RCDATA).empty());

  Bstr text;
  AssignLocalizedResourceString(text, kFrench, IDS_MAP);
  EXPECT_EQ(text.view(), L"Map");
  // German has a satellite, so a text absent there is not fetched from the host as it is for
  // French; the string becomes null.
  AssignLocalizedResourceString(text, kGerman, IDS_MAP);
  EXPECT_STREQ(text.Get(), nullptr);
}

TEST(ResourceDllManager, ServesSeveralThreads) {
  if (IsEmulated()) GTEST_SKIP() << "the emulator cannot run several threads";
  // Declared before the threads, so that they are joined before the manager is destroyed.
  ResourceDllManager manager;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      // Five German sublanguages, each of which has to lead to the same text while the other
      // threads ask too.
      for (int sublanguage = 1; sublanguage <= 5; ++sublanguage) {
        EXPECT_EQ(manager.LoadResStringBstr(MAKELANGID(LANG_GERMAN, sublanguage), 1).view(), L"vom Satelliten");
        EXPECT_EQ(ParseModuleVersion(ThisModule()), 0x04000311u);
      }
    });
  }
}

}  // namespace
}  // namespace vellumar::test
