#!/usr/bin/python3
"""Reads a DXF file with ezdxf and prints what the export tests check, one
fact per line."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
print("version", doc.dxfversion)
print("codepage", doc.header.get("$DWGCODEPAGE"))
auditor = doc.audit()
print("audit errors", len(auditor.errors), "fixes", len(auditor.fixes))
for lt in doc.linetypes:
    if lt.dxf.name.lower() in ("bylayer", "byblock"):
        continue
    tags = lt.pattern_tags.tags
    total = [t.value for t in tags if t.code == 40]
    elements = [t.value for t in tags if t.code == 49]
    print("ltype", lt.dxf.name, repr(lt.dxf.description), total[0] if total else 0.0, elements)
for st in doc.styles:
    print("style", st.dxf.name, st.dxf.font, st.dxf.width, st.dxf.last_height)
for ds in doc.dimstyles:
    print("dimstyle", ds.dxf.name)
print("layers", sorted(l.dxf.name for l in doc.layers))
for e in doc.modelspace():
    t = e.dxftype()
    if t == "TEXT":
        # ezdxf's loader keeps the DXF escapes "\U+XXXX" of characters outside
        # the drawing's code page; its own decoder reads them as CAD programs do.
        print("text", repr(ezdxf.decode_dxf_unicode(e.dxf.text)), e.dxf.layer,
              "%.3f %.3f" % (e.dxf.insert[0], e.dxf.insert[1]))
    elif t == "POLYLINE":
        pts = [v.dxf.location for v in e.vertices]
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        print("polyline", "closed" if e.is_closed else "open", e.dxf.linetype,
              "%.3f %.3f %.3f %.3f" % (min(xs), min(ys), max(xs), max(ys)))
    elif t == "LINE":
        print("line", e.dxf.linetype, "%.3f %.3f %.3f %.3f" % (e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1]))
    else:
        print("entity", t)
