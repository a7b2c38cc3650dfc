/*
 * Writes a list as a run of elements of one name and reads it back in document order. The property
 * functions choose the container, and the item functions walk it and leave the content of an item
 * to the adapter.
 */
#include "xmlarchive/collections.h"

namespace vellumar {

void WriteCollectionProperty(const TargetElement& target, const wchar_t* wrapper, const wchar_t* item_name,
                             const ItemListArchiveAdapter& items, IUnknown* context) {
  // The wrapper is created before the items are counted, so an empty list still writes it.
  WriteCollectionItems(wrapper && *wrapper ? target.AppendChild(wrapper) : target, item_name, items, context);
}

void WriteCollectionItems(const TargetElement& container, const wchar_t* item_name, const ItemListArchiveAdapter& items,
                          IUnknown* context) {
  const long count = items.Count();
  for (long index = 0; index < count; ++index) {
    container.AppendChild(item_name, [&](const TargetElement& item) { items.SaveItem(item.Get(), context, index); });
  }
}

void ReadCollectionProperty(const SourceElement& source, const wchar_t* wrapper, const wchar_t* item_name,
                            ItemListArchiveAdapter& items, IUnknown* context) {
  // Needed although ReadCollectionItems clears as well: without a wrapper element that call is not
  // reached, and the old items would stay.
  items.Clear();
  IXMLDOMElement* container = wrapper && *wrapper ? source.FindChildElement(wrapper) : source.Get();
  if (container) ReadCollectionItems(container, item_name, items, context);
}

void ReadCollectionItems(IXMLDOMElement* container, const wchar_t* item_name, ItemListArchiveAdapter& items,
                         IUnknown* context) {
  items.Clear();
  ChildElements children(container);
  while (const auto child = children.Next()) {
    if (child->name.view() == item_name) items.LoadItem(child->element.Get(), context);
  }
}

}  // namespace vellumar
