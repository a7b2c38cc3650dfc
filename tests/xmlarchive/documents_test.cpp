/*
 * Follows whole XML documents from object to DOM, text or stream and back, using the Link class
 * from the fixtures as payload. It also fixes the settings of newly made DOM documents, the error
 * raised for malformed text, and how CDATA sections are written and found. A chain of two links is
 * the usual sample, since it shows both the root and a nested object.
 */
#include "xmlarchive/documents.h"

#include <shlwapi.h>

#include <thread>

#include "fixtures.h"
#include "xmlarchive/cdata.h"

namespace vellumar::test {
namespace {

TEST(Documents, HaveARootNamedAfterTheClassWithTheNamespaces) {
  const auto context = SerializationContext::New();
  const auto saved = SaveObjectToDocument(Link::New(1).Get(), context.Get());
  // The root carries no id attribute although a context is given; only type and version are
  // written beside the namespaces.
  EXPECT_EQ(XmlOf(Get(saved, &IXMLDOMDocument::get_documentElement)),
            LR"(<Link xmlns="urn:quillon-reports:schemas" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
            LR"( xmlns:xsd="http://www.w3.org/2001/XMLSchema" xsi:type="Link" version="2"><N>1</N></Link>)");

  const auto document = CreateDomDocument();
  const auto root = WriteRootElement(Link::New(1).Get(), nullptr, document.Get(), L"Tag");
  EXPECT_EQ(Get(root, &IXMLDOMElement::get_tagName), L"Tag");
  // The test does not append root to the document, and creating from that document gives null, not
  // an error.
  EXPECT_FALSE(CreateObjectFromDocument(document.Get(), Link::Factory().Get(), nullptr));
  EXPECT_EQ(Get(CreateXmlDeclaration(document.Get()), &IXMLDOMNode::get_nodeName), L"xml");
}

TEST(Documents, GiveTheObjectBackFromTextAndFromAStream) {
  const auto original = Link::New(1, Link::New(2).Get());
  const auto expect_whole = [](const ComPtr<IQNPersistXml>& object) {
    EXPECT_EQ(Link::From(object).number, 1);
    EXPECT_EQ(Link::From(Link::From(object).next).number, 2);
  };

  const Bstr text = SaveObjectToXmlText(original.Get(), nullptr);
  const auto context = LinkContext();
  expect_whole(CreateObjectFromXmlText(text.view(), nullptr, context.Get()));
  // Two links were read but one was recorded: the nested link has an identifier, the root has
  // none.
  EXPECT_EQ(context->recorded.size(), 1u) << "the root has no identity";
  auto loaded = Link::New(0);
  LoadObjectFromXmlText(loaded.Get(), LinkContext().Get(), text.view());
  expect_whole(loaded);

  ComPtr<IStream> stream;
  Ok(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
  VARIANT place{};
  place.vt = VT_UNKNOWN;
  // The VARIANT borrows the stream, which the ComPtr keeps alive; it is not cleared, as that would
  // release a reference it does not own.
  place.punkVal = stream.Get();
  SaveObjectToDestination(original.Get(), nullptr, place);
  // Saving leaves the position behind the written text, and loading does the same, so the stream
  // is rewound before each read.
  Ok(stream->Seek({}, STREAM_SEEK_SET, nullptr));
  expect_whole(CreateObjectFromSource(place, nullptr, LinkContext().Get()));
  Ok(stream->Seek({}, STREAM_SEEK_SET, nullptr));
  loaded = Link::New(0);
  LoadObjectFromSource(loaded.Get(), LinkContext().Get(), place);
  expect_whole(loaded);
}

TEST(Documents, ThatAreNotWellFormedRaiseTheParseError) {
  try {
    LoadObjectFromXmlText(Link::New(0).Get(), nullptr, L"<Link><N></Link>");
    // Without this line the test would pass when malformed text is accepted.
    ADD_FAILURE() << "nothing was raised";
  } catch (const _com_error& error) {
    EXPECT_TRUE(FAILED(error.Error()));
    // ErrorInfo returns a reference that the caller must release, so it is adopted and not counted
    // again.
    const ComPtr<IErrorInfo> information = Adopt(error.ErrorInfo());
    EXPECT_EQ(Get(information, &IErrorInfo::GetSource), L"msxmldom");
    // Asks for two non-empty parts in parentheses, then a colon and a non-empty message, without
    // fixing the parser's wording.
    EXPECT_TRUE(PathMatchSpecW(Get(information, &IErrorInfo::GetDescription).c_str(), L"*(?*, ?*): ?*"));
  }
}

void ExpectSafeSettings(const ComPtr<IXMLDOMDocument>& document) {
  EXPECT_TRUE(Get(document, &IXMLDOMDocument::get_preserveWhiteSpace));
  EXPECT_FALSE(Get(document, &IXMLDOMDocument::get_validateOnParse));
  EXPECT_FALSE(Get(document, &IXMLDOMDocument::get_resolveExternals));
  // Loading must be synchronous, so that the document is complete when the load call returns.
  EXPECT_FALSE(Get(document, &IXMLDOMDocument::get_async));
}

TEST(Documents, ResolveNothingExternal) { ExpectSafeSettings(CreateDomDocument()); }

TEST(Documents, CanBeMadeOnAThreadWithoutAnApartmentAndLeaveItSo) {
  if (IsEmulated()) GTEST_SKIP() << "needs several threads";
  std::thread([] {
    ExpectSafeSettings(CreateDomDocument());
    // S_OK, as opposed to S_FALSE or RPC_E_CHANGED_MODE, shows that making the document left no
    // COM initialisation behind on this new thread.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    CoUninitialize();
  }).join();
}

TEST(CData, IsWrittenIntoAChildOrTheElementItself) {
  EXPECT_EQ(Written([](const TargetElement& target) {
              WriteCDataProperty(target, L"P", L"a<b");
              // A null text still produces the element, while a null name in the next call puts
              // the section directly into the target.
              WriteCDataProperty(target, L"Q", nullptr);
              WriteCDataProperty(target, nullptr, L"own");
            }),
            L"<P><![CDATA[a<b]]></P><Q/><![CDATA[own]]>");
}

TEST(CData, IsFoundByBaseNameAndPastOtherNodes) {
  // P is found despite its prefix, and its section despite the text before it. Q has text but no
  // section, so reading it gives no value, just like a missing element.
  const SourceElement source = Holding(L"<xsi:P>text<![CDATA[a<b]]></xsi:P><Q>text</Q><![CDATA[own]]>");
  EXPECT_EQ(ReadCDataProperty(source, L"P").value().view(), L"a<b");
  EXPECT_EQ(ReadCDataProperty(source, nullptr).value().view(), L"own");
  EXPECT_FALSE(ReadCDataProperty(source, L"Q"));
  EXPECT_FALSE(ReadCDataProperty(source, L"Missing"));
}

}  // namespace
}  // namespace vellumar::test
