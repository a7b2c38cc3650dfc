// Writes the sample report into a folder: a page as sample.epf, its group tree as sample.etf, and both as sample.xml.
//
//   write_sample FOLDER

#include <windows.h>
#include <wincrypt.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/sample_pages.h"
#include "support/sample_tree.h"

namespace {

std::string Base64Element(const std::string& name, const std::vector<uint8_t>& bytes) {
  // Base64 takes four characters for every three bytes begun, plus a terminator. This is always
  // enough: one byte needs 5 and gets 10.
  std::string text(2 * bytes.size() + 8, '\0');
  // Goes in as the buffer's size and comes back as the characters written without the terminator,
  // where substr then cuts.
  auto length = static_cast<DWORD>(text.size());
  CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF,
                       text.data(), &length);
  return "  <" + name + " dt:dt=\"bin.base64\">" + text.substr(0, length) + "</" + name + ">\n";
}

// Takes any container of one-byte elements. The flush makes a failed write show in good() before
// the file closes.
bool Write(const std::filesystem::path& path, const auto& bytes) {
  std::ofstream file(path, std::ios::binary);
  return file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()).flush().good();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  const std::vector<uint8_t> page = vellumar::test::SalesPage().bytes();
  const std::vector<uint8_t> groups = vellumar::test::SampleTree().bytes();
  // The root declares the dt prefix that both elements use.
  const std::string both = "<report xmlns:dt=\"urn:schemas-microsoft-com:datatypes\">\n" + Base64Element("page", page) +
                           Base64Element("groups", groups) + "</report>\n";
  // Stops at the first file that fails, leaving the later ones unwritten.
  const bool written =
      Write(folder / "sample.epf", page) && Write(folder / "sample.etf", groups) && Write(folder / "sample.xml", both);
  return written ? 0 : 1;
}
