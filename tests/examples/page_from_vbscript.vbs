' Reads the sample page from VBScript, which passes the variable that holds the data by reference.
'   cscript //nologo page_from_vbscript.vbs FILE.xml
Option Explicit

Dim report, data, page, objects, object, paragraphs, i
Set report = WScript.CreateObject("Msxml2.DOMDocument")  ' Wine's own CreateObject refuses MSXML.
report.async = False
If Not report.load(WScript.Arguments.Item(0)) Then WScript.Quit 2

data = report.documentElement.selectSingleNode("page").nodeTypedValue
Set page = CreateObject("QuillonReports.EPFFactory").GetPageObject(data)
Set objects = page.SectionInstances.Item(0).ReportObjectInstances
For i = 0 To objects.Count - 1
  Set object = objects.Item(i)
  If object.Kind = 5 Then
    Set paragraphs = object.Paragraphs  ' A text has its text once these are made.
    WScript.Echo object.GetObjectText()
  End If
Next
