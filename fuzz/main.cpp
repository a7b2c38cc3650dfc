// Gives the DLLs mutants of valid page data, group-tree data and XML, or the files that a failed run has kept.
// scripts/fuzz starts it and describes its arguments.

#include <io.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "checker.h"
#include "document.h"
#include "guards.h"
#include "mutants.h"
#include "stream.h"

namespace vellumar::fuzz {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// In the order of Format.
constexpr std::array<std::string_view, 3> kExtensions{".epf", ".etf", ".xml"};

struct Options {
  fs::path keep;  // Without its extension.
  uint64_t seed = 0;
  uint64_t inputs = 0;
  std::chrono::milliseconds time{};
};

// The file that holds each input while it is checked, so that no way of dying can lose it.
class KeptInput {
 public:
  explicit KeptInput(fs::path path) : path_(std::move(path)), file_(std::fopen(path_.string().c_str(), "wb")) {
    if (!file_) throw std::runtime_error("cannot write " + path_.string());
  }

  void Put(const Bytes& input) {
    std::rewind(file_.get());
    if (!input.empty()) std::fwrite(input.data(), 1, input.size(), file_.get());
    std::fflush(file_.get());
    _chsize(_fileno(file_.get()), static_cast<long>(input.size()));
  }

  void Discard() {
    file_.reset();
    fs::remove(path_);
  }

 private:
  const fs::path path_;
  std::unique_ptr<FILE, decltype([](FILE* file) { std::fclose(file); })> file_;
};

// One run of the program.
class Fuzzer {
 public:
  void Replay(const fs::path& path) {
    const auto extension = std::ranges::find(kExtensions, path.extension().string());
    std::ifstream file(path, std::ios::binary);
    if (!file || extension == kExtensions.end())
      throw std::runtime_error("no .epf, .etf or .xml file: " + path.string());
    const bool accepted =
        Check(static_cast<Format>(extension - kExtensions.begin()), Bytes(std::istreambuf_iterator<char>(file), {}));
    std::printf("%s: %s\n", path.filename().string().c_str(), accepted ? "accepted" : "refused");
  }

  void Fuzz(const Options& options) {
    Fuzz(Format::kEpf, Mutants(PageSeeds(), options.seed), options);
    Fuzz(Format::kEtf, Mutants(TreeSeeds(), options.seed), options);
    Fuzz(Format::kXml, Mutants(DocumentSeeds(Random(options.seed)), options.seed), options);
  }

 private:
  // Each format gets a third of the inputs and of the time.
  void Fuzz(Format format, auto mutants, const Options& options) {
    const std::string extension(kExtensions[static_cast<size_t>(format)]);
    const auto deadline = Clock::now() + options.time / kExtensions.size();
    KeptInput kept(fs::path(options.keep) += extension);
    uint64_t count = 0, accepted_count = 0;
    for (; count * kExtensions.size() < options.inputs && Clock::now() < deadline; ++count) {
      mutants.Try([&](const Bytes& input) {
        kept.Put(input);
        const bool accepted = Check(format, input);
        accepted_count += accepted;
        return accepted;
      });
    }
    kept.Discard();
    std::printf("%s: %llu inputs, %llu accepted\n", extension.c_str() + 1, count, accepted_count);
    std::fflush(stdout);
  }

  bool Check(Format format, const Bytes& input) {
    watchdog_.Feed();
    return checker_.Check(format, input);
  }

  Checker checker_;
  Watchdog watchdog_;
};

}  // namespace
}  // namespace vellumar::fuzz

// fuzz FILE, or fuzz KEEP SEED INPUTS SECONDS
int main(int argc, char** argv) {
  using namespace vellumar::fuzz;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) || (argc != 2 && argc != 5)) return 2;
  FailOnCrashes();
  try {
    if (argc == 2) {
      Fuzzer().Replay(argv[1]);
    } else {
      Fuzzer().Fuzz({argv[1], std::stoull(argv[2]), std::stoull(argv[3]), std::chrono::seconds(std::stoul(argv[4]))});
    }
  } catch (const std::exception& error) {
    Fail(error.what());
  } catch (const _com_error& error) {
    Fail("the fuzzer's own use of XML failed with " + std::to_string(error.Error()));
  }
  CoUninitialize();
}
