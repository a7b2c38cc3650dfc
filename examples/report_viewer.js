// Prints the groups of a report and the text of one of its pages.
//
//   cscript //nologo report_viewer.js FILE.xml
//
// A script cannot make a byte array by itself, so the file holds the data in base64, as a web service would send it:
//
//   <report xmlns:dt="urn:schemas-microsoft-com:datatypes">
//     <page dt:dt="bin.base64">...</page>
//     <groups dt:dt="bin.base64">...</groups>
//   </report>

var report = new ActiveXObject("Msxml2.DOMDocument");
report.async = false;
if (WScript.Arguments.length != 1 || !report.load(WScript.Arguments.Item(0))) {
  WScript.Echo("usage: report_viewer.js FILE.xml");
  WScript.Quit(2);
}

function bytesOf(name) {
  return report.documentElement.selectSingleNode(name).nodeTypedValue;
}

function printGroups(parent, indent) {
  for (var i = 0; i < parent.SubGroupNodes.Count; i++) {
    var group = parent.SubGroupNodes.Item(i);
    WScript.Echo(indent + group.GroupName);
    printGroups(group, indent + "  ");
  }
}

var tree = new ActiveXObject("QuillonReports.ETFFactory").GetGroupTree(bytesOf("groups"));
printGroups(tree.TreeRoot, "");

var page = new ActiveXObject("QuillonReports.EPFFactory").GetPageObject(bytesOf("page"));
for (var s = 0; s < page.SectionInstances.Count; s++) {
  var objects = page.SectionInstances.Item(s).ReportObjectInstances;
  for (var o = 0; o < objects.Count; o++) {
    var object = objects.Item(o);
    // A text or string field without paragraphs fails to give its text until their collection is made, on the first
    // read.
    if (object.Kind == 5 || object.Kind == 7) object.Paragraphs;
    var text = object.GetObjectText();
    if (text) WScript.Echo(text);
  }
}
