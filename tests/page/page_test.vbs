' A viewer written in VBScript builds a page. VBScript hands a variable over by reference, and sends value types that
' the JScript test never does: 16-bit integers, bytes, currency and dates.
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

Dim amount, text, section, page, clone, objects, item, index, deep, kind, value, words, paragraph, line, element

' Every kind of value that VBScript has survives a shallow clone, and a change of it is seen.
Set amount = Create("NumericFieldObjectInstance")
deep = False
For Each value In Array(42, 100000, 12.5, CCur(3.25), CByte(7), #3/5/2024 10:20:30 AM#, "text", True, Empty, Null)
  amount.RawData = value
  Check "type of " & value, VarType(amount.RawData), VarType(value)
  Set clone = amount.Clone(deep)
  Check "clone with " & value, clone.Equals(amount), True
  clone.RawData = Array(value)
  Check "changed " & value, amount.Equals(clone), False
Next
Set amount.RawData = Create("RuntimeFont")
Check "object", amount.Clone().RawData Is amount.RawData, True

Set text = Create("TextObjectInstance")
words = "Grand"
text.SetUpDefaultObject words
text.SetUpDefaultObject "Total"
text.OverriddenInfo = 1
kind = 10
Check "overridden", text.IsPropertyOverridden(kind), True

Set section = Create("SectionInstance")
section.BackgroundColor = RGB(10, 20, 30)
Check "colour", CLng(section.BackgroundColor), RGB(10, 20, 30)  ' VBScript cannot compare the unsigned value itself.
Set objects = section.ReportObjectInstances
objects.Add amount
objects.Add text
Set page = Create("PageObjectInstance")
page.SectionInstances.Add section
Set clone = page.Clone
Check "page", clone.Equals(page), True

index = 1
Set item = clone.SectionInstances(0).ReportObjectInstances.Item(index)
Check "text", item.GetObjectText(), "GrandTotal"
words = ""
For Each paragraph In item.Paragraphs
  For Each line In paragraph.TextLines
    For Each element In line.ParagraphElements
      words = words & element.Text & "."
    Next
  Next
Next
Check "walk", words, "Grand.Total."

Check "default member", objects(0) Is amount, True

On Error Resume Next
Create("EPFFactory").GetPageObject words
Check "not bytes", Err.Number, &H80070057
Check "source", Err.Source, "vellumar.dll"
Check "description", Len(Err.Description) > 0, True
On Error GoTo 0

WScript.Echo "ok"
