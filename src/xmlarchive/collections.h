#pragma once

// A collection is one element for each item, all of one name: children of the collection's own element or, given a
// wrapper name that is neither null nor empty, of a child of that name.

#include "xmlarchive/element.h"

namespace vellumar {

// The items of a collection, as the archive sees them for the length of one call.
class ItemListArchiveAdapter {
 public:
  virtual long Count() const = 0;
  virtual void Clear() = 0;
  // Appends the item that the element holds.
  virtual void LoadItem(IXMLDOMElement* element, IUnknown* context) = 0;
  virtual void SaveItem(IXMLDOMElement* element, IUnknown* context, long index) const = 0;

 protected:
  ~ItemListArchiveAdapter() = default;
};

void WriteCollectionProperty(const TargetElement& target, const wchar_t* wrapper, const wchar_t* item_name,
                             const ItemListArchiveAdapter& items, IUnknown* context);
void WriteCollectionItems(const TargetElement& container, const wchar_t* item_name, const ItemListArchiveAdapter& items,
                          IUnknown* context);

// The items read replace those that the list held. Children of other names are skipped.
void ReadCollectionProperty(const SourceElement& source, const wchar_t* wrapper, const wchar_t* item_name,
                            ItemListArchiveAdapter& items, IUnknown* context);
void ReadCollectionItems(IXMLDOMElement* container, const wchar_t* item_name, ItemListArchiveAdapter& items,
                         IUnknown* context);

}  // namespace vellumar
