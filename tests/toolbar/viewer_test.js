// A viewer written in JScript builds a grid with a toolbar that has every kind of control.

function check(what, actual, expected) {
  if (actual !== expected) throw new Error(what + ": " + actual + ", expected " + expected);
}

function create(name) {
  return new ActiveXObject("QuillonReports." + name);
}

var serial = 100;

function otherThan(value) {
  if (typeof value == "boolean") return !value;
  return typeof value == "number" ? ++serial : "text " + ++serial;
}

// Checks the defaults, gives each property a value of its own, and then reads them all back.
function fill(object, defaults) {
  var values = {}, name;
  for (name in defaults) {
    check("default " + name, object[name], defaults[name]);
    object[name] = values[name] = otherThan(defaults[name]);
  }
  for (name in values) check(name, object[name], values[name]);
  return object;
}

function control(name, kind, defaults) {
  var object = create(name);
  check("class name", object.ClassName, name);
  fill(object, {Name: "", Width: 0, Height: 0, WidthUnit: "", HeightUnit: "", Kind: kind, Enabled: true, Action: "",
                DisplayName: "", ImageName: "", IsClientSide: false});
  return fill(object, defaults);
}

var separator = control("ToolbarSeparatorControl", 1, {IsLineSeparator: false});
var button = control("ToolbarButtonControl", 2, {FlyOverImage: "", Target: "", TextValue: "", Tooltip: ""});
var label = control("ToolbarLabelControl", 3, {LabelText: ""});
var textBox = control("ToolbarTextBoxControl", 4, {DefaultText: "", IsMultiLine: false});
var comboBox = control("ToolbarComboBoxControl", 5, {SelectedIndex: 0, ClientSidePrefix: "", ClientSideSuffix: "",
                                                     MaxItemsPerMenu: 0, MenuNumber: 0, Left: 0, Top: 0});
button.PartnerControl = textBox;
check("default list", comboBox.ListItems.Count, 0);
var choices = create("Strings");
choices.Add("100%");
comboBox.ListItems = choices;

var toolbar = fill(create("Toolbar"), {Left: 0, Top: 0, Width: 800, Height: 60, LeftUnit: "px", TopUnit: "px",
                                       WidthUnit: "px", HeightUnit: "px", StyleClassName: "qntoolbar",
                                       VerticalAlignment: ""});
check("default controls", toolbar.Controls, null);
toolbar.Controls = create("ToolbarControls");
toolbar.Controls.Add(separator);
toolbar.Controls.Add(comboBox);
var middle = create("ToolbarControls");
middle.Add(button);
middle.Add(label);
middle.Add(textBox);
toolbar.InsertToolbarAt(1, middle);

var grid = fill(create("QNGridContent"), {PageSize: 10, StartRecordNumber: 0, CaptionStyle: "", ContentStyle: "",
                                          Title: "", TitleStyle: "", TableStyle: ""});
grid.Captions = choices;
grid.TopToolbar = toolbar;
check("default bottom toolbar", grid.BottomToolbar, null);
grid.BottomToolbar = create("Toolbar");
check("bottom toolbar", grid.BottomToolbar.Width, 800);
check("caption", grid.Captions.Item(0), "100%");

// What comes out of the collection is typed as any control, and still has the members of its own kind.
var controls = grid.TopToolbar.Controls;
check("class name", controls.ClassName, "ToolbarControls");
check("count", controls.Count, 5);
check("partner", controls.Item(1).PartnerControl.DefaultText, textBox.DefaultText);
check("label", controls.Item(2).LabelText, label.LabelText);
check("choice", controls.Item(4).ListItems.Item(0), "100%");
check("index of a clone", controls.FindIndexOf(textBox.Clone()), 3);

// A null empties an object or a string.
grid.Cursor = grid.Groups = grid.ColumnFormats = grid.Captions = grid.BottomToolbar = null;
button.PartnerControl = comboBox.ListItems = toolbar.Controls = null;
label.LabelText = toolbar.StyleClassName = grid.Title = null;
check("no partner", button.PartnerControl, null);
check("no list", comboBox.ListItems, null);
check("no bottom toolbar", grid.BottomToolbar, null);
check("no style", toolbar.StyleClassName + label.LabelText + grid.Title, "");

WScript.Echo("ok");
