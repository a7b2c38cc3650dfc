#pragma once

#include <windows.h>
#include <msxml.h>

#include <map>
#include <string>
#include <vector>

#include "edits.h"
#include "random.h"

namespace vellumar::fuzz {

// A saved object as elements and attributes, so that after a change it is still well-formed.
class Document {
 public:
  struct Element {
    std::wstring name;
    std::map<std::wstring, std::wstring> attributes;
    std::wstring markup;  // What stands before the children, as it is written.
    std::vector<Element> children;
  };

  explicit Document(IXMLDOMElement* root);

  void Mutate(const Document& donor, Random& random);
  // In UTF-8.
  Bytes ToBytes() const;

 private:
  Element root_;
};

// Several objects of every class that can be saved, filled at random. The root's name is that of the class.
std::vector<Document> DocumentSeeds(Random random);

}  // namespace vellumar::fuzz
