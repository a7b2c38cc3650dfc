' A viewer written in VBScript builds a grid with a toolbar that has every kind of control.
Option Explicit

Sub Check(what, actual, expected)
  If actual <> expected Then
    WScript.Echo what & ": " & actual & ", expected " & expected
    WScript.Quit 1
  End If
End Sub

Function Create(name)
  Set Create = CreateObject("QuillonReports." & name)
End Function

Function Control(name, kind)
  Dim c
  Set c = Create("Toolbar" & name & "Control")
  c.Name = name : c.Kind = kind : c.Enabled = False : c.IsClientSide = True
  c.Action = "go" : c.DisplayName = "Go" : c.ImageName = "go.gif"
  c.Width = 12 : c.WidthUnit = "pt" : c.Height = 2 : c.HeightUnit = "em"
  Check name, c.Name & c.Kind & c.Action & c.DisplayName & c.ImageName, name & kind & "goGogo.gif"
  Check "flags", c.IsClientSide And Not c.Enabled, True
  Check "size", c.Width & c.WidthUnit & c.Height & c.HeightUnit, "12pt2em"
  Set Control = c
End Function

Dim separator, button, label, box, combo, choices, controls, bar, grid, text, item

Set separator = Control("Separator", 11)
separator.IsLineSeparator = True
Check "separator", separator.IsLineSeparator, True

Set label = Control("Label", 13)
label.LabelText = "Page"
Check "label", label.LabelText, "Page"

Set box = Control("TextBox", 14)
box.DefaultText = "1" : box.IsMultiLine = True
Check "text box", box.IsMultiLine, True

Set button = Control("Button", 12)
button.FlyOverImage = "a" : button.Target = "b" : button.TextValue = "c" : button.Tooltip = "d"
Set button.PartnerControl = box
Check "button", button.FlyOverImage & button.Target & button.TextValue & button.Tooltip, "abcd"
Check "partner", button.PartnerControl.DefaultText, "1"

Set choices = Create("Strings")
choices.Add "100%"
Set combo = Control("ComboBox", 15)
combo.ListItems = choices : combo.ClientSidePrefix = "(" : combo.ClientSideSuffix = ")"
combo.SelectedIndex = 1 : combo.MaxItemsPerMenu = 2 : combo.MenuNumber = 3 : combo.Left = 4 : combo.Top = 5
Check "choice", combo.ClientSidePrefix & combo.ListItems.Item(0) & combo.ClientSideSuffix, "(100%)"
Check "menu", combo.SelectedIndex & combo.MaxItemsPerMenu & combo.MenuNumber & combo.Left & combo.Top, "12345"

Set controls = Create("ToolbarControls")
For Each item In Array(separator, button, label, box, combo)
  controls.Add item
Next

Set bar = Create("Toolbar")
Set bar.Controls = controls
bar.StyleClassName = "wide" : bar.VerticalAlignment = "top"
bar.Left = 1 : bar.Top = 2 : bar.Width = 3 : bar.Height = 4
bar.LeftUnit = "px" : bar.TopUnit = "pt" : bar.WidthUnit = "%" : bar.HeightUnit = "em"
Check "style", bar.StyleClassName & bar.VerticalAlignment, "widetop"
Check "place", bar.Left & bar.LeftUnit & bar.Top & bar.TopUnit, "1px2pt"
Check "size", bar.Width & bar.WidthUnit & bar.Height & bar.HeightUnit, "3%4em"

Set grid = Create("QNGridContent")
' Set puts an object as a plain assignment does.
grid.TopToolbar = bar : Set grid.BottomToolbar = bar : grid.Captions = choices
grid.Cursor = Nothing : grid.Groups = Nothing : grid.ColumnFormats = Nothing
grid.PageSize = -1 : grid.StartRecordNumber = 7
grid.Title = "a" : grid.TitleStyle = "b" : grid.CaptionStyle = "c" : grid.ContentStyle = "d" : grid.TableStyle = "e"
Check "records", grid.PageSize & grid.StartRecordNumber, "-17"
Check "styles", grid.Title & grid.TitleStyle & grid.CaptionStyle & grid.ContentStyle & grid.TableStyle, "abcde"
Check "caption", grid.Captions.Item(0), "100%"
Check "one toolbar", grid.TopToolbar Is grid.BottomToolbar, True

text = ""
For Each item In grid.TopToolbar.Controls
  text = text & item.Name
Next
Check "controls", text, "SeparatorButtonLabelTextBoxComboBox"

grid.TopToolbar = Nothing
Check "no toolbar", grid.TopToolbar Is Nothing, True
grid.Captions = Null : grid.Title = Null
Check "no captions", grid.Captions Is Nothing, True
Check "no title", grid.Title, ""

WScript.Echo "ok"
