#pragma once

#include <windows.h>
#include <msxml.h>

#include <list>

#include "edits.h"
#include "support/allocations.h"
#include "support/client.h"

namespace vellumar::fuzz {

enum class Format { kEpf, kEtf, kXml };

// Gives inputs to the registered DLLs, and throws std::runtime_error where they do what they must not.
class Checker {
 public:
  Checker();
  ~Checker();

  // Whether the input was accepted.
  bool Check(Format format, const Bytes& input);

 private:
  class KnownClass;

  bool Run(Format format, const Bytes& input);
  bool ReadPage(const Bytes& input);
  bool ReadTree(const Bytes& input);
  bool LoadDocument(const Bytes& input);
  void Exercise(IUnknown* object);
  HRESULT Save(IUnknown* object);
  ComPtr<IXMLDOMElement> EmptyElement();

  test::AllocationWatcher allocations_;
  std::list<KnownClass> known_classes_;
  ComPtr<IVQNEPFFactory> page_factory_;
  ComPtr<IVQNETFFactory> tree_factory_;
  ComPtr<IXMLDOMDocument> parser_, scratch_;
};

}  // namespace vellumar::fuzz
