// The valid documents that the mutants start from. The type libraries say what a class holds, so a new class or
// property is covered without a change here.

#include "classes.h"
#include "document.h"
#include "shared/lib/variant_util.h"
#include "support/serialization_context.h"
#include "support/xml.h"
#include "xmlarchive/element.h"
#include "xmlarchive/objects.h"

namespace vellumar::fuzz {
namespace {

using test::Class;
using test::ObjectValue;

// Makes objects with random properties and items, until a budget of objects is spent.
class Furnisher {
 public:
  explicit Furnisher(Random& random) : random_(random) {
    for (const Class& of : AllClasses()) samples_.emplace_back(&of, of.New());
  }

  Variant New(const Class& of, int budget) {
    budget_ = budget;
    return New(of);
  }

  int left() const { return budget_; }

 private:
  Variant New(const Class& of) {
    --budget_;
    Variant object = ObjectValue(of.New());
    for (size_t n = IsCollection(of) ? random_.Few(3) : 0; n > 0; --n) AddItem(object.pdispVal);
    for (const test::Property& property : of.properties) {
      if (property.writable) test::Write(object.pdispVal, property.id, ValueFor(property));
    }
    return object;
  }

  // An object of any class that `fits` takes; empty where none does or the budget is spent.
  Variant NewThat(auto fits) {
    std::vector<const Class*> candidates;
    for (const auto& [of, sample] : samples_) {
      if (budget_ > 0 && fits(sample)) candidates.push_back(of);
    }
    return candidates.empty() ? Variant() : New(*random_.Pick(candidates));
  }

  // Only trying tells what a collection holds.
  void AddItem(IDispatch* collection) {
    if (As<IStrings>(collection)) return test::Ok(test::Call(collection, test::kAddId, Scalar(VT_BSTR)));
    const auto trial = test::CloneOf(ComPtr<IDispatch>(collection), false);
    const Variant item =
        NewThat([&](auto& sample) { return SUCCEEDED(test::Call(trial.Get(), test::kAddId, ObjectValue(sample))); });
    if (item.vt != VT_EMPTY) test::Ok(test::Call(collection, test::kAddId, item));
  }

  Variant Scalar(VARTYPE type) { return test::Converted(Variant(static_cast<long>(random_.Low(100))), type); }

  Variant ValueFor(const test::Property& property) {
    constexpr VARTYPE kVariantTypes[] = {VT_I4, VT_R8, VT_CY, VT_DATE, VT_BSTR, VT_BOOL, VT_DECIMAL};
    if (!property.names.empty()) return Variant(random_.Pick(property.names));
    if (property.name == L"Bytes") return MakeArray<BYTE>(VT_UI1, Bytes(random_.Few(9), 0x5A));
    if (property.name == L"ImageData") return {};  // Only a stream over global memory can be saved.
    if (property.type == VT_VARIANT) return Scalar(random_.Pick(kVariantTypes));
    if (property.type != VT_UNKNOWN) return Scalar(property.type);
    return NewThat([&](auto& sample) {
      ComPtr<IUnknown> answer;
      return SUCCEEDED(sample->QueryInterface(property.interface_id, &answer));
    });
  }

  Random& random_;
  int budget_ = 0;
  std::vector<std::pair<const Class*, ComPtr<IDispatch>>> samples_;  // A blank object of each class.
};

}  // namespace

std::vector<Document> DocumentSeeds(Random random) {
  std::vector<Document> seeds;
  Furnisher furnisher(random);
  const ComPtr<IXMLDOMDocument> document = test::NewDocument();
  for (const Class& of : AllClasses()) {
    if (!As<IQNPersistXml>(of.New())) continue;
    for (const int budget : {2, 3, 4, 6, 8, 16}) {
      const auto object = As<IQNPersistXml>(furnisher.New(of, budget).pdispVal);
      const auto context = random.OneIn(3) ? nullptr : test::SerializationContext::New(random.Below(8));
      const TargetElement root(document.Get(), of.name.c_str());
      WriteObjectElement(root.Get(), object.Get(), context.Get());
      seeds.emplace_back(root.Get());
      if (furnisher.left() == budget - 1) break;  // One seed is enough of a class that holds no objects.
    }
  }
  return seeds;
}

}  // namespace vellumar::fuzz
