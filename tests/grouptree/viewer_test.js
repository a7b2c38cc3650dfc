// A viewer's script reads a group tree and finds groups in it.

function check(what, actual, expected) {
  if (actual !== expected) throw new Error(what + ": " + actual + ", expected " + expected);
}

// The data is put together as hexadecimal text, which MSXML turns into an array of bytes.
function u8(value) { return (0x100 + (value & 0xFF)).toString(16).substr(1); }
function u16(value) { return u8(value) + u8(value >> 8); }
function i32(value) { return u16(value) + u16(value >> 16); }
function text(value) {
  var hex = i32(value.length);
  for (var i = 0; i < value.length; ++i) hex += u16(value.charCodeAt(i));
  return hex;
}
function record(tag, body) { return u16(tag) + i32(body.length / 2) + body; }
function group(name, path, stepsBelowHead) {
  var body = u16(path.length) + text(name);
  for (var i = 0; i < path.length; ++i) body += i32(path[i]);
  return record(401, body + i32(0) + u16(stepsBelowHead) + i32(0));
}
function bytes(hex) {
  var document = new ActiveXObject("MSXML2.DOMDocument");
  document.loadXML('<data xmlns:dt="urn:schemas-microsoft-com:datatypes" dt:dt="bin.hex">' + hex + "</data>");
  return document.documentElement.nodeTypedValue;
}

function outline(node) {
  var names = [];
  for (var i = 0; i < node.GetNumberOfLoadedSubgroups(); ++i) {
    var subgroup = node.GetNthSubgroup(i), below = outline(subgroup);
    names.push(subgroup.GroupName + (below ? "(" + below + ")" : ""));
  }
  return names.join(" ");
}

var data =
    record(404, text("") + text("") + u16(0) + text("Sales") + i32(0) + text("") + text("") + i32(0) + i32(0)) +
    record(405, u16(17) + i32(4312) + text("noon") + i32(1)) +
    record(400, u16(2) + i32(7) + i32(2)) +
    group("North", [0], 0) + group("South", [4], 0) +
    record(402, u16(2) + u8(3)) +
    group("Cobalt", [4, 0], 0) + group("Yards", [4, 1], 1) + group("Dunmore", [4, 9], 0);

var factory = new ActiveXObject("QuillonReports.ETFFactory");
var tree = factory.GetGroupTree(bytes(data));
check("tree", outline(tree.TreeRoot), "North South(Cobalt(Yards) Dunmore)");
check("hierarchical", tree.IsHierarchicalTree, true);
check("clone", tree.Equals(tree.Clone()), true);

var yards = tree.FindSubtreeByBSTRPath("south\\cobalt\\yards").TreeRoot.SubGroupNodes.Item(0);
check("by names", yards.GroupName, "Yards");
check("by path", outline(tree.FindSubtreeByArrayPath(yards.GroupPath).TreeRoot), "Yards");
check("by identifier", outline(tree.FindSubtreeByNodeID(yards.GetGroupInfo()).TreeRoot), "Yards");
check("not found", tree.FindSubtreeByBSTRPath("East"), null);
check("no name", yards.IsEqualByName(null), false);

var trees = 0;
for (var length = 2; length < data.length; length += 2) {
  var part = bytes(data.substr(0, length));
  try {
    factory.GetGroupTree(part);
    ++trees;
  } catch (error) {
    check("description at " + length / 2, /^Record \d|no header/.test(error.description), true);
  }
}
check("cuts between records that follow the header", trees, 6);

WScript.Echo("ok");
