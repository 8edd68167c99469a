#!/usr/bin/env python3
"""Writes resources/skin/skin.ini from one table of sections.

The rectangles of control faces come from the art tool itself (`vornaxel-skinart --layout`), so
the text and the pictures cannot drift apart. Usage:

    make_skin_ini.py PATH/TO/vornaxel-skinart > resources/skin/skin.ini
    make_skin_ini.py PATH/TO/vornaxel-skinart --check resources/skin/skin.ini

With --check it writes nothing and exits 1, showing the difference, when the committed file is
not what it would write.
"""
import difflib
import subprocess
import sys

EMPTY = "0,0,0,0"
NO_STYLE = ""


def colour(rgb):
    """#RRGGBB as a decimal Windows colour (0x00BBGGRR)."""
    r, g, b = int(rgb[1:3], 16), int(rgb[3:5], 16), int(rgb[5:7], 16)
    return str(b << 16 | g << 8 | r)


def load_layout(tool):
    out = subprocess.run([tool, "--layout"], check=True, capture_output=True, text=True).stdout
    return dict(line.split(" ", 1) for line in out.splitlines())


def main():
    face = load_layout(sys.argv[1])
    sections = []

    def section(name, *pairs):
        sections.append((name, list(pairs)))

    def font(name="Arial", height=14, style=NO_STYLE, col="0"):
        return [("fontname", name), ("fontheight", str(height)), ("fontstyle", style),
                ("fontcolor", col)]

    def control(skinrect, lt, rt, lb, rb, client, fnt=None):
        return ([("pictureindex", "4"), ("maskpictureindex", "-1"), ("skinrect", skinrect),
                 ("clientrect", client), ("lefttoppoint", lt), ("righttoppoint", rt),
                 ("leftbottompoint", lb), ("rightbottompoint", rb), ("leftstretch", "0"),
                 ("rightstretch", "0"), ("topstretch", "0"), ("bottomstretch", "0"),
                 ("stretcheffect", "0")] + (fnt if fnt is not None else font()))

    # ---- global sections -------------------------------------------------------------------
    section("VERSION", ("ver", "1"), ("skinname", "Vornaxel Sky"), ("skinauthor", "Vornaxel"),
            ("authoremail", "support@vornaxel.example"),
            ("authorurl", "http://www.vornaxel.example/"), ("skincomments", ""))
    pictures = ["active.bmp", "hintwindow.bmp", "pw.bmp", "menuitems.bmp", "controls.bmp",
                "mdibg.bmp", "pwmask.bmp", "hintwindowmask.bmp"]
    section("PICTURES", ("picture", "main.bmp"), ("inactivepicture", ""), ("mask", "mask.bmp"),
            ("activepicturescount", str(len(pictures))),
            *[(str(i), p) for i, p in enumerate(pictures)])
    section("FORMINFO",
            ("lefttoppoint", "9,29"), ("righttoppoint", "274,30"),
            ("leftbottompoint", "8,200"), ("rightbottompoint", "274,200"),
            ("clientrect", "4,27,281,206"), ("bgpictureindex", "-1"),
            ("mdibgpictureindex", "5"), ("leftstretch", "0"), ("rightstretch", "0"),
            ("topstretch", "0"), ("bottomstretch", "0"), ("maskrectarea", "4,3,282,206"),
            ("hittestlefttoppoint", "7,6"), ("hittestrighttoppoint", "279,8"),
            ("hittestleftbottompoint", "9,202"), ("hittestrightbottompoint", "276,203"),
            ("buttonsrect", EMPTY), ("captionrect", "3,5,282,24"), ("buttonsoffset", "2"),
            ("buttonsinleft", "0"), ("mainmenupopupup", "0"), ("borderwidth", "3"),
            ("autorenderinginactiveimage", "0"), ("inactiveeffect", "iegrayscale"),
            ("formminwidth", "200"))
    section("POPUPWINDOW",
            ("windowpictureindex", "2"), ("maskpictureindex", "6"),
            ("lefttoppoint", "24,4"), ("righttoppoint", "89,4"),
            ("leftbottompoint", "24,51"), ("rightbottompoint", "89,51"),
            ("itemsrect", "2,2,91,53"), ("leftstretch", "0"), ("rightstretch", "0"),
            ("topstretch", "0"), ("bottomstretch", "0"),
            ("scrollmarkercolor", colour("#2F62B0")),
            ("scrollmarkeractivecolor", colour("#508FD0")))
    section("HINTWINDOW",
            ("windowpictureindex", "1"), ("maskpictureindex", "7"),
            ("lefttoppoint", "4,4"), ("righttoppoint", "24,4"),
            ("leftbottompoint", "4,17"), ("rightbottompoint", "24,17"),
            ("clientrect", "3,3,25,18"), ("leftstretch", "0"), ("rightstretch", "0"),
            ("topstretch", "0"), ("bottomstretch", "0"), *font(col="0"))
    section("SKINCOLORS",
            ("cbtnface", "16641763"), ("cbtntext", "0"), ("cwindow", "16777215"),
            ("cwindowtext", "0"), ("chighlight", "13668176"), ("chighlighttext", "16777215"),
            ("cbtnhighlight", "16777215"), ("cbtnshadow", "14401450"))
    objects = ["closebutton:stdbutton", "maxbutton:stdbutton", "minbutton:stdbutton",
               "rollupbutton:stdbutton", "sysmenubutton:stdbutton", "caption:caption",
               "menuitem:menuitem", "mainmenubaritem:mainmenubaritem",
               "menubarsysmenubutton:mainmenubarbutton", "menubarclosebutton:mainmenubarbutton",
               "menubarmaxbutton:mainmenubarbutton", "menubarminbutton:mainmenubarbutton",
               "traybutton:stdbutton"]
    section("SKINOBJECTS", ("count", str(len(objects))),
            *[(str(i), o) for i, o in enumerate(objects)])

    # ---- window objects --------------------------------------------------------------------
    def stdbutton(name, command, hint, normal, hover, down, restore=(EMPTY, EMPTY, EMPTY),
                  morphkind="mkdefault"):
        section(name,
                ("activepictureindex", "0"), ("skinrectinapicture", "1"),
                ("skinrect", normal), ("activeskinrect", hover), ("downrect", down),
                ("inactiveskinrect", EMPTY), ("disableskinrsect", EMPTY),
                ("restorerect", restore[0]), ("restoreactiverect", restore[1]),
                ("restoredownrect", restore[2]), ("command", command), ("hint", hint),
                ("morphing", "0"), ("morphkind", morphkind))

    restore = ("50,48,71,69", "3,48,24,69", "27,48,48,69")
    stdbutton("closebutton", "cmclose", "Close", "50,2,71,23", "3,2,24,23", "27,2,48,23",
              morphkind="mkleftgradient")
    stdbutton("maxbutton", "cmmaximize", "Maximize", "50,25,71,46", "3,25,24,46",
              "27,25,48,46", restore)
    stdbutton("minbutton", "cmminimize", "Minimize", "50,71,71,92", "3,71,24,92",
              "27,71,48,92", restore)
    stdbutton("rollupbutton", "cmrollup", "RollUp", "50,117,71,138", "3,117,24,138",
              "27,117,48,138", ("50,140,71,161", "3,140,24,161", "27,140,48,161"))
    stdbutton("sysmenubutton", "cmsysmenu", "System menu", "36,186,50,198", "6,186,20,198",
              "21,186,35,198")
    section("caption",
            ("skinrect", "5,4,280,24"), ("skinrectinapicture", "0"), ("textrect", "4,2,274,20"),
            ("fontname", "Arial"), ("fontheight", "16"), ("fontstyle", "fsbold"),
            ("fontcolor", "16111036"), ("activefontcolor", "11168318"),
            ("alignment", "taleftjustify"), ("shadow", "1"), ("shadowcolor", "16777215"),
            ("activeshadowcolor", "16777215"), ("light", "0"), ("lightcolor", "14211288"),
            ("activelightcolor", "15198183"), ("framerect", EMPTY),
            ("activeframerect", EMPTY), ("frametextrect", EMPTY), ("stretcheffect", "0"),
            ("morphing", "0"), ("morphkind", "mkdefault"), ("framecount", "0"),
            ("animateinterval", "20"), ("inactiveanimation", "0"), ("fullframe", "0"),
            ("hint", ""))
    section("menuitem",
            ("pictureindex", "3"), ("maskpictureindex", "-1"), ("skinrect", "2,2,130,20"),
            ("activeskinrect", "2,22,130,40"), ("lefttoppoint", "24,9"),
            ("righttoppoint", "126,9"), ("leftbottompoint", "0,0"),
            ("rightbottompoint", "0,0"), ("leftstretch", "0"), ("rightstretch", "0"),
            ("topstretch", "0"), ("bottomstretch", "0"), ("stretcheffect", "0"),
            ("dividerrect", "2,42,130,48"), ("dividerlefttoppoint", "26,3"),
            ("dividerrighttoppoint", "126,3"), ("textrect", "24,0,124,18"),
            ("checkimagerect", "2,50,18,66"), ("activecheckimagerect", "2,50,18,66"),
            ("radioimagerect", "20,50,36,66"), ("activeradioimagerect", "20,50,36,66"),
            ("arrowimagerect", "38,50,54,66"), ("activearrowimagerect", "38,50,54,66"),
            *font(), ("activefontcolor", "16777215"),
            ("unenabledfontcolor", colour("#9AABC4")), ("morphing", "0"),
            ("morphkind", "mkdefault"))
    section("mainmenubaritem",
            ("pictureindex", "3"), ("maskpictureindex", "-1"), ("skinrect", "2,68,42,88"),
            ("activeskinrect", "44,68,84,88"), ("downskinrect", "86,68,126,88"),
            ("lefttoppoint", "4,10"), ("righttoppoint", "36,10"),
            ("leftbottompoint", "0,0"), ("rightbottompoint", "0,0"), ("leftstretch", "0"),
            ("rightstretch", "0"), ("topstretch", "0"), ("bottomstretch", "0"),
            ("stretcheffect", "0"), ("textrect", "4,2,36,18"), *font(),
            ("activefontcolor", "0"), ("downfontcolor", "0"),
            ("unenabledfontcolor", colour("#9AABC4")), ("morphing", "0"),
            ("morphkind", "mkdefault"))

    def menubar_cell(kind, state):
        index = kind * 3 + state
        x = [2, 20, 38, 56, 74, 92, 110][index % 7]
        y = 90 if index < 7 else 106
        return f"{x},{y},{x + 16},{y + 14}"

    for kind, (name, command) in enumerate([("menubarsysmenubutton", "cmsysmenu"),
                                            ("menubarclosebutton", "cmclose"),
                                            ("menubarmaxbutton", "cmmaximize"),
                                            ("menubarminbutton", "cmminimize")]):
        section(name,
                ("pictureindex", "3"), ("skinrect", menubar_cell(kind, 0)),
                ("activeskinrect", menubar_cell(kind, 1)), ("downrect", menubar_cell(kind, 2)),
                ("command", command), ("morphing", "0"), ("morphkind", "mkdefault"))
    stdbutton("traybutton", "cmminimizetotray", "MinimizeToTray", "50,94,71,115", "3,94,24,115",
              "27,94,48,115")

    # ---- controls --------------------------------------------------------------------------
    controls = [
        "button:button", "toolpanel:panel", "toolbutton:button", "checkbox:checkradio",
        "gauge:gauge", "vgauge:gauge", "radiobox:checkradio", "panel:panel", "label:label",
        "trackbar:trackbar", "htrackbar:trackbar", "grid:grid", "tab:tab", "edit:edit",
        "memo:memo", "hscrollbar:scrollbar", "vscrollbar:scrollbar", "listbox:listbox",
        "combobox:combobox", "checklistbox:checklistbox", "spinedit:spinedit",
        "groupbox:panel", "stdlabel:stdlabel", "statuspanel:label", "statusbar:panel",
        "buttonedit:edit", "vupdown:updown", "hupdown:updown", "captionlistbox:listbox",
        "captionchecklistbox:checklistbox", "captioncombobox:combobox",
        "controlbar:controlbar", "mainmenubar:mainmenubar", "vsplitter:splitter",
        "hsplitter:splitter", "resizebutton:button", "bothhscrollbar:scrollbar",
        "bigtoolpanel:panel", "bigtoolbutton:button", "toolmenubutton:menubutton",
        "toolmenutrackbutton:menubutton", "bigtoolmenubutton:menubutton",
        "bigtoolmenutrackbutton:menubutton", "scrollbox:scrollbox", "listview:listview",
        "treeview:treeview", "statusgauge:gauge", "richedit:richedit", "expanel:expanel",
        "slider:slider", "bevel:bevel", "statusedit:edit", "statusbuttonedit:edit",
        "statusspinedit:spinedit", "statuscombobox:combobox", "toolcombobox:combobox",
        "toolspinedit:spinedit", "tooledit:edit", "toolbuttonedit:edit",
        "resizetoolpanel:panel", "resizetoolbutton:button", "combobutton:button",
        "vtracktoolbutton:button", "htracktoolbutton:button"]
    section("SKINCONTROLS", ("count", str(len(controls))),
            *[(str(i), c) for i, c in enumerate(controls)])

    def button(normal, hover, down, disabled, lt, rt, client, extra=()):
        return control(face[normal], lt, rt, "0,0", "0,0", client) + [
            ("activeskinrect", face[hover]), ("downskinrect", face[down]),
            ("disabledskinrect", face[disabled]), ("activefontcolor", "0"),
            ("downfontcolor", "0"), ("disabledfontcolor", "15916233"), ("showfocus", "0"),
            ("morphing", "0"), ("morphkind", "mkdefault"), ("animateskinrect", EMPTY),
            ("framecount", "0"), ("animateinterval", "25"), *extra]

    def panel(rect, lt, rt, lb, rb, client, fnt=None, caption=EMPTY, extra=()):
        return control(rect, lt, rt, lb, rb, client, fnt) + [
            ("captionrect", caption), ("alignment", "tacenter"), ("bgpictureindex", "-1"),
            *extra]

    def edit(extra=()):
        return control(face["edit"], "4,10", "51,11", "0,0", "0,0", "3,3,54,18") + [
            ("activeskinrect", EMPTY), ("activefontcolor", "0"),
            ("disabledfontcolor", "16047561"), *extra]

    def edit_button():
        # The drop-down button drawn at the right end of the combo box face.
        return [("buttonrect", "472,101,489,120"), ("buttonactiverect", "472,125,489,144"),
                ("buttondownrect", "472,125,489,144")]

    def no_edit_button():
        return [("buttonrect", EMPTY), ("buttonactiverect", EMPTY), ("buttondownrect", EMPTY)]

    def field(extra=()):
        # Lists, trees and the like share the memo's white field.
        return control(face["memo"], "3,3", "55,3", "2,48", "56,50", "2,2,57,50") + [
            ("bgcolor", "16777215"), ("activebgcolor", "16777215"), ("activefontcolor", "0"),
            ("disabledfontcolor", "0"), *extra]

    def listbox(caption):
        return field([("itemrect", EMPTY), ("activeitemrect", EMPTY), ("focusitemrect", EMPTY),
                      ("itemtextrect", "2,0,55,16"), ("itemheight", "16"),
                      ("focusfontcolor", "16777215"), ("captionrect", caption),
                      ("vscrollbarname", "vscrollbar"), ("hscrollbarname", "hscrollbar")])

    def checklistbox(caption):
        return listbox(caption) + [("checkimagerect", face["groupbox.check"]),
                                   ("uncheckimagerect", face["groupbox.uncheck"])]

    def combobox():
        return control(face["combobox"], "4,10", "50,11", "0,0", "0,0", "3,3,52,18") + [
            ("activeskinrect", face["combobox.hover"]), *edit_button(),
            ("activefontcolor", "0"), ("disabledfontcolor", "16047561"),
            ("listboxname", "listbox"), ("itemheight", "16")]

    def spinedit():
        return edit([("upbuttonrect", face["updown.up"]),
                     ("activeupbuttonrect", face["updown.hover.up"]),
                     ("downupbuttonrect", face["updown.hover.up"]),
                     ("downbuttonrect", face["updown.down"]),
                     ("activedownbuttonrect", face["updown.hover.down"]),
                     ("downdownbuttonrect", face["updown.hover.down"])])

    def gauge(vertical):
        if vertical:
            return control(face["vgauge"], "8,4", "0,0", "8,86", "0,0", "3,3,13,87") + [
                ("progressrect", face["vgauge.progress"]), ("progressarea", "3,3,13,87"),
                ("beginoffset", "3"), ("endoffset", "3"), ("vertical", "1")]
        return control(face["gauge"], "3,8", "87,8", "0,0", "0,0", "3,3,87,13",
                       font(height=12)) + [
            ("progressrect", face["gauge.progress"]), ("progressarea", "3,3,87,13"),
            ("beginoffset", "3"), ("endoffset", "3"), ("vertical", "0")]

    def scrollbar(horizontal):
        if horizontal:
            parts = control(face["hscrollbar"], "2,8", "98,8", "0,0", "0,0", "0,0,100,17")
            pre = "hscrollbar."
            names = ("left", "right")
            thumb_points = [("thumboffset1", "4"), ("thumboffset2", "36")]
        else:
            parts = control(face["vscrollbar"], "8,2", "0,0", "8,98", "0,0", "0,0,17,100")
            pre = "vscrollbar."
            names = ("up", "down")
            thumb_points = [("thumboffset1", "4"), ("thumboffset2", "36")]
        return parts + [
            ("trackarea", "0,0,100,17" if horizontal else "0,0,17,100"),
            ("upbuttonrect", face[pre + names[0]]),
            ("activeupbuttonrect", face[pre + "hover." + names[0]]),
            ("downupbuttonrect", face[pre + "hover." + names[0]]),
            ("downbuttonrect", face[pre + names[1]]),
            ("activedownbuttonrect", face[pre + "hover." + names[1]]),
            ("downdownbuttonrect", face[pre + "hover." + names[1]]),
            ("thumbrect", face[pre + "thumb"]), ("activethumbrect", face[pre + "hover.thumb"]),
            ("downthumbrect", face[pre + "hover.thumb"]), *thumb_points,
            ("glyphrect", EMPTY), ("activeglyphrect", EMPTY), ("downglyphrect", EMPTY)]

    def trackbar(horizontal):
        if horizontal:
            return control(face["htrackbar"], "3,3", "97,3", "0,0", "0,0", "0,0,100,6") + [
                ("trackarea", "0,0,100,6"), ("buttonrect", face["htrackbar.thumb"]),
                ("activebuttonrect", face["htrackbar.thumb.hover"]), ("vertical", "0")]
        return control(face["trackbar"], "3,3", "0,0", "3,87", "0,0", "0,0,6,90") + [
            ("trackarea", "0,0,6,90"), ("buttonrect", face["trackbar.thumb"]),
            ("activebuttonrect", face["trackbar.thumb.hover"]), ("vertical", "1")]

    def menubutton(big, track):
        names = ("bigtoolbutton", "bigtoolbutton.hover", "bigtoolbutton.pressed") if big else (
            "toolbutton", "toolbutton.hover", "toolbutton.pressed")
        size = 40 if big else 22
        extra = [("trackbuttonrect", f"{size - 12},0,{size},{size}" if track else EMPTY),
                 ("trackarrowimagerect", "38,50,54,66")]
        return button(names[0], names[1], names[2], names[0], f"3,{size // 2}",
                      f"{size - 3},{size // 2}", f"2,2,{size - 2},{size - 2}", extra)

    def toolbutton():
        return button("toolbutton", "toolbutton.hover", "toolbutton.pressed", "toolbutton",
                      "3,10", "19,11", "2,2,20,20")

    def splitter(vertical):
        if vertical:
            return control(face["vsplitter"], "3,4", "0,0", "3,56", "0,0", "0,0,6,60")
        return control(face["hsplitter"], "4,3", "56,3", "0,0", "0,0", "0,0,60,6")

    tool_panel = panel(face["toolpanel"], "4,16", "56,16", "0,0", "0,0", "2,2,58,30")
    kinds = {
        "button": button("button", "button.hover", "button.pressed", "button.disabled",
                         "3,9", "35,11", "2,2,40,20"),
        "toolpanel": tool_panel,
        "toolbutton": toolbutton(),
        "checkbox": control(face["radiobox"], "5,8", "27,8", "0,0", "0,0", "2,2,31,17") + [
            ("activeskinrect", face["radiobox.hover"]), ("checkimagearea", "2,1,18,18"),
            ("textarea", "19,1,33,18"), ("checkimagerect", face["groupbox.check"]),
            ("uncheckimagerect", face["groupbox.uncheck"]),
            ("activecheckimagerect", face["checkbox.hover.check"]),
            ("activeuncheckimagerect", face["checkbox.hover.uncheck"]),
            ("framefontcolor", "0"), ("activefontcolor", "0"),
            ("unenabledfontcolor", "15851471"), ("morphing", "0"), ("morphkind", "mkdefault")],
        "gauge": gauge(False),
        "vgauge": gauge(True),
        "radiobox": control("59,62,92,81", "5,8", "27,8", "0,0", "0,0", "2,2,31,17") + [
            ("activeskinrect", "59,82,92,101"), ("checkimagearea", "2,1,18,18"),
            ("textarea", "19,1,33,18"), ("checkimagerect", "19,59,34,74"),
            ("uncheckimagerect", "4,59,19,74"), ("activecheckimagerect", "54,3,69,18"),
            ("activeuncheckimagerect", "39,3,54,18"), ("framefontcolor", "0"),
            ("activefontcolor", "0"), ("unenabledfontcolor", "15851471"), ("morphing", "0"),
            ("morphkind", "mkdefault")],
        "panel": panel("141,4,200,56", "5,4", "53,6", "6,45", "53,46", "2,2,57,50",
                       font(height=12)),
        "label": control("98,10,134,29", "4,7", "31,8", "0,0", "0,0", "3,2,33,17"),
        "trackbar": trackbar(False),
        "htrackbar": trackbar(True),
        "grid": field([("fixedcellrect", face["header"]), ("fixedcelllefttoppoint", "3,10"),
                       ("fixedcellrighttoppoint", "57,10"), ("fixedcelltextrect", "3,2,57,18"),
                       ("selectcellrect", EMPTY), ("focuscellrect", EMPTY),
                       ("cellsbgcolor", "16777215"), ("fixedfontcolor", "0"),
                       ("linescolor", "14401450")]),
        "tab": control(face["tab"], "4,11", "40,11", "0,0", "0,0", "3,3,41,19") + [
            ("activeskinrect", face["tab.active"]), ("mouseinskinrect", face["tab.hover"]),
            ("focusskinrect", face["tab.active"]), ("activefontcolor", "0"),
            ("mouseinfontcolor", "0"), ("focusfontcolor", "0"),
            ("tabsbgcolor", "16641763"), ("showfocus", "0")],
        "edit": edit(no_edit_button()),
        "memo": control("67,130,126,182", "3,3", "55,3", "2,48", "56,50", "2,2,57,50") + [
            ("bgcolor", "16777215"), ("activebgcolor", "16777215"), ("activefontcolor", "0"),
            ("disabledfontcolor", "0")],
        "hscrollbar": scrollbar(True),
        "vscrollbar": scrollbar(False),
        "listbox": listbox(EMPTY),
        "combobox": combobox(),
        "checklistbox": checklistbox(EMPTY),
        "spinedit": spinedit(),
        "groupbox": panel("352,75,411,122", "3,19", "54,20", "4,41", "54,43", "1,15,58,46",
                          font(col="11168318"), "1,1,58,14",
                          [("checkimagerect", "19,75,34,90"),
                           ("uncheckimagerect", "3,75,18,90")]),
        "stdlabel": font(),
        "statuspanel": control(face["label"], "4,7", "31,8", "0,0", "0,0", "3,2,33,17",
                               font(height=12)),
        "statusbar": panel(face["statusbar"], "4,10", "56,10", "0,0", "0,0", "2,2,58,18"),
        "buttonedit": edit(edit_button()),
        "vupdown": [("pictureindex", "4"), ("maskpictureindex", "-1"),
                    ("uprect", face["updown.up"]), ("activeuprect", face["updown.hover.up"]),
                    ("downuprect", face["updown.hover.up"]),
                    ("downrect", face["updown.down"]),
                    ("activedownrect", face["updown.hover.down"]),
                    ("downdownrect", face["updown.hover.down"])],
        "hupdown": [("pictureindex", "4"), ("maskpictureindex", "-1"),
                    ("uprect", face["updown.left"]), ("activeuprect", face["updown.hover.left"]),
                    ("downuprect", face["updown.hover.left"]),
                    ("downrect", face["updown.right"]),
                    ("activedownrect", face["updown.hover.right"]),
                    ("downdownrect", face["updown.hover.right"])],
        "captionlistbox": listbox("1,1,58,14"),
        "captionchecklistbox": checklistbox("1,1,58,14"),
        "captioncombobox": combobox(),
        "controlbar": control(face["controlbar"], "4,12", "96,12", "0,0", "0,0",
                              "2,2,98,22") + [("itemstretcheffect", "0"),
                                              ("grippersize", "6")],
        "mainmenubar": control(face["controlbar"], "4,12", "96,12", "0,0", "0,0",
                               "2,2,98,22") + [("itemsrect", "2,2,98,22"),
                                               ("itemtransparent", "0")],
        "vsplitter": splitter(True),
        "hsplitter": splitter(False),
        "resizebutton": button("button", "button.hover", "button.pressed", "button.disabled",
                               "3,9", "35,11", "2,2,40,20"),
        "bothhscrollbar": scrollbar(True),
        "bigtoolpanel": tool_panel,
        "bigtoolbutton": button("bigtoolbutton", "bigtoolbutton.hover",
                                "bigtoolbutton.pressed", "bigtoolbutton", "3,20", "37,20",
                                "2,2,38,38"),
        "toolmenubutton": menubutton(False, False),
        "toolmenutrackbutton": menubutton(False, True),
        "bigtoolmenubutton": menubutton(True, False),
        "bigtoolmenutrackbutton": menubutton(True, True),
        "scrollbox": field([("bgpictureindex", "-1")]),
        "listview": field([("headerrect", face["header"]),
                           ("activeheaderrect", face["header.hover"]),
                           ("headerlefttoppoint", "3,10"), ("headerrighttoppoint", "57,10")]),
        "treeview": field([("expandimagerect", "38,50,54,66"),
                           ("noexpandimagerect", "38,50,54,66"), ("linescolor", "14401450")]),
        "statusgauge": gauge(False),
        "richedit": field(),
        "expanel": panel(face["expanel"], "4,24", "54,24", "4,56", "54,56", "1,22,58,59",
                         font(style="fsbold", col="11168318"), "1,1,58,21",
                         [("rollupbuttonrect", face["vscrollbar.up"]),
                          ("rolldownbuttonrect", face["vscrollbar.down"])]),
        "slider": trackbar(True),
        "bevel": control(face["bevel"], "2,2", "28,2", "2,28", "28,28", "1,1,29,29"),
        "statusedit": edit(no_edit_button()),
        "statusbuttonedit": edit(edit_button()),
        "statusspinedit": spinedit(),
        "statuscombobox": combobox(),
        "toolcombobox": combobox(),
        "toolspinedit": spinedit(),
        "tooledit": edit(no_edit_button()),
        "toolbuttonedit": edit(edit_button()),
        "resizetoolpanel": tool_panel,
        "resizetoolbutton": toolbutton(),
        "combobutton": control("472,101,489,120", "3,9", "14,9", "0,0", "0,0", "2,2,15,17") + [
            ("activeskinrect", "472,125,489,144"), ("downskinrect", "472,125,489,144"),
            ("disabledskinrect", "472,101,489,120"), ("activefontcolor", "0"),
            ("downfontcolor", "0"), ("disabledfontcolor", "15916233"), ("showfocus", "0"),
            ("morphing", "0"), ("morphkind", "mkdefault")],
        "vtracktoolbutton": toolbutton(),
        "htracktoolbutton": toolbutton(),
    }
    for entry in controls:
        name = entry.split(":", 1)[0]
        section(name, *kinds[name])

    assert len(sections) == 85, len(sections)
    lines = []
    for name, pairs in sections:
        lines.append(f"[{name}]")
        lines.extend(f"{k}={v}" for k, v in pairs)
        lines.append("")
    text = "\n".join(lines)
    if len(sys.argv) == 4 and sys.argv[2] == "--check":
        sys.exit(check(sys.argv[3], text))
    sys.stdout.write(text)


def check(committed_path, generated):
    with open(committed_path, encoding="utf-8", newline="") as committed_file:
        committed = committed_file.read()
    if committed == generated:
        return 0
    sys.stderr.writelines(difflib.unified_diff(
        committed.splitlines(keepends=True), generated.splitlines(keepends=True),
        committed_path, "generated"))
    sys.stderr.write(f"\n{committed_path} is not what make_skin_ini.py writes; regenerate it\n")
    return 1


if __name__ == "__main__":
    main()
