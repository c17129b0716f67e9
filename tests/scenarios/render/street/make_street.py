#!/usr/bin/env python3
"""Writes the street test scene: the facade textures (PNG) and the scene file.

Run from this folder: python3 make_street.py. The outputs are committed; run it again only
to change the street. The layout: a camera on a rooftop 16 m up looking down at a street
40 m away, ten buildings with window grids behind its far sidewalk, a skyline further back,
street lamps, a neon sign, two cars and twelve people, all scenery under one StaticBatch.
"""
import json
import os
import struct
import zlib


def png(path, w, h, pixel):
    rows = b""
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            row += bytes(pixel(x, y))
        rows += bytes(row)
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# Four storeys of four window bays per texture (a bay is 64 pixels square): wall, a window
# with frame and sill.
S = 256
def window_part(x, y):
    """0 wall, 1 frame, 2 glass; y from the top."""
    x %= 64
    y %= 64
    if 14 <= x < 50 and 12 <= y < 46:
        if 17 <= x < 47 and 15 <= y < 43:
            return 2
        return 1
    if 12 <= x < 52 and 46 <= y < 50:
        return 1  # sill
    return 0

def facade(x, y):
    part = window_part(x, y)
    if part == 2:
        shade = 40 + (y % 64 - 15) * 2  # glass reflects the sky toward its top
        return (shade + 20, shade + 40, shade + 70, 255)
    if part == 1:
        return (228, 224, 214, 255)
    grain = ((x * 7 + y * 13) % 11) - 5
    x %= 64
    y %= 64
    brick = 8 if (y % 8 == 0 or (x + (y // 8) * 4) % 16 == 0) else 0
    return (255 - 30 - brick + grain, 255 - 30 - brick + grain, 255 - 30 - brick + grain, 255)

# Which of the sixteen windows are lit at night (some dark, some dimmer).
LIT = [1.0, 0.0, 0.8, 1.0,
       0.0, 1.0, 1.0, 0.0,
       0.9, 0.0, 0.0, 1.0,
       1.0, 0.7, 1.0, 0.0]

def facade_lit(x, y):
    if window_part(x, y) == 2:
        k = LIT[(y // 64) * 4 + x // 64]
        warm = 200 + (y % 64 - 15) * 2
        return (int(255 * k), int(min(warm, 255) * k), int(170 * k), 255)
    return (0, 0, 0, 255)

def asphalt(x, y):
    n = ((x * 73856093) ^ (y * 19349663)) & 0xFF
    g = 70 + (n % 18)
    return (g, g, g + 4, 255)


def color(c):
    return c

def obj(name, mesh, pos, scale, rot=(0, 0, 0), color=None, material=None, static=True, extra=None):
    r = {"type": "MeshRenderer", "mesh": mesh}
    if material:
        r["material"] = material
    if color:
        r["color"] = color
    if static:
        r["static"] = True
    comps = [r] + (extra or [])
    return {"name": name, "transform": {"position": list(pos), "rotation": list(rot), "scale": list(scale)},
            "components": comps}


def street():
    kids = []
    kids.append(obj("Ground", "Plane", (0, -0.02, 60), (40, 1, 40), color="#6E7A5E"))
    kids.append(obj("Road", "Box", (0, -0.05, 40), (200, 0.1, 12), material="Materials/Asphalt"))
    for side, z in (("Near", 32.5), ("Far", 47.5)):
        kids.append(obj(side + "Walk", "Box", (0, 0.08, z), (200, 0.16, 3), color="#B8B4AA"))
        kids.append(obj(side + "Kerb", "Box", (0, 0.09, z + (1.45 if side == "Near" else -1.45)), (200, 0.18, 0.18),
                        color="#D8D4CA"))
    for i in range(7):
        kids.append(obj("Stripe%d" % i, "Box", (-6 + i * 2, 0.01, 40), (0.9, 0.02, 8), color="#E8E8E0"))
    for i in range(16):
        kids.append(obj("Lane%d" % i, "Box", (-75 + i * 10, 0.01, 40), (3, 0.02, 0.15), color="#E8D070"))
    # Buildings behind the far sidewalk, facing the camera (-z).
    # Three facade kinds whose texture tiling fits their size (a bay 3.5 m, a storey 3.2 m).
    kinds = {"A": (14.0, 6, "Materials/FacadeA"), "B": (10.5, 8, "Materials/FacadeB"), "C": (17.5, 4, "Materials/FacadeC")}
    order = "ABCABACBAC"
    tints = ["#D9B48F", "#C9CDD6", "#B86B54", "#E0D2A8", "#9FB3C8", "#CFA07A", "#D6D0C4", "#A9886E", "#C4CCB4", "#D2B6A0"]
    x = -72
    for i, k in enumerate(order):
        w, n, mat = kinds[k]
        h = n * 3.2
        d = 12
        kids.append(obj("Building%d" % i, "Box", (x + w / 2, h / 2, 49 + d / 2), (w, h, d), material=mat))
        kids.append(obj("Roof%d" % i, "Box", (x + w / 2, h + 0.3, 49 + d / 2), (w + 0.4, 0.6, d + 0.4), color=tints[i]))
        kids.append(obj("Shop%d" % i, "Box", (x + w / 2, 1.4, 48.9), (w - 1.2, 2.6, 0.2), color="#3A4458"))
        x += w + 1.5
    # The neon sign over a shop.
    kids.append(obj("Sign", "Box", (-18, 4.2, 48.6), (6, 1.1, 0.3), material="Materials/Sign"))
    # A skyline of simpler blocks further back, hazed by the fog.
    for i in range(14):
        w = 14 + (i * 7) % 10
        h = 14 + (i * 13) % 26
        kids.append(obj("Skyline%d" % i, "Box", (-130 + i * 20, h / 2, 150 + (i * 17) % 60), (w, h, 14),
                        color=["#8C96A8", "#9AA2B0", "#7F8A9C"][i % 3]))
    # Low roofs on the near side, below the sniper's roof.
    x = -40
    for i, (w, n) in enumerate([(12, 2), (9, 1), (14, 2), (10, 2), (13, 1), (11, 2), (12, 2)]):
        h = n * 3.2
        kids.append(obj("Near%d" % i, "Box", (x + w / 2, h / 2, 11), (w, h, 10), material="Materials/FacadeC"))
        kids.append(obj("NearRoof%d" % i, "Box", (x + w / 2, h + 0.15, 11), (w + 0.3, 0.3, 10.3),
                        color=["#6F6A66", "#7C7266", "#5E646C"][i % 3]))
        x += w + 1.0
    # Street lamps along the far kerb: the poles and heads are scenery; the lights are not.
    for i in range(6):
        lx = -50 + i * 20
        kids.append(obj("LampPole%d" % i, "Cylinder", (lx, 2.6, 46.4), (0.16, 2.6, 0.16), color="#30343C"))
        kids.append(obj("LampHead%d" % i, "Box", (lx, 5.25, 46.0), (0.6, 0.22, 0.9), material="Materials/LampGlow"))
    return {"name": "Street", "components": [{"type": "StaticBatch"}], "children": kids}


def lamps():
    out = []
    for i in range(6):
        lx = -50 + i * 20
        out.append({"name": "LampLight%d" % i, "transform": {"position": [lx, 4.6, 45.6]},
                    "components": [{"type": "PointLight", "color": "#FFB870", "intensity": 1.8, "range": 11,
                                    "emissionOf": "Materials/LampGlow"}]})
    out.append({"name": "SignLight", "transform": {"position": [-18, 3.4, 47.2]},
                "components": [{"type": "PointLight", "color": "#40E0FF", "intensity": 1.2, "range": 8,
                                "emissionOf": "Materials/Sign"}]})
    return out


CLOTHES = ["#D04848", "#3D7BFF", "#F5C542", "#2FBF5B", "#8E44AD", "#FF8A1F", "#1E2533", "#E0E0E0",
           "#4FD6F0", "#B03060", "#556B2F", "#7A1F1F"]
PANTS = ["#2B3547", "#3A3A3A", "#4A4A6A", "#1E2533"]

def person(i, pos, yaw):
    c = CLOTHES[i % len(CLOTHES)]
    p = PANTS[i % len(PANTS)]
    skin = ["#F1C27D", "#C68642", "#8D5524", "#E0AC69"][i % 4]
    def part(name, mesh, lp, sc, col):
        return {"name": name, "transform": {"position": list(lp), "scale": list(sc)},
                "components": [{"type": "MeshRenderer", "mesh": mesh, "color": col}]}
    kids = [
        part("Head", "Sphere", (0, 1.62, 0), (0.24, 0.26, 0.24), skin),
        part("Body", "Capsule", (0, 1.18, 0), (0.44, 0.3, 0.26), c),
        part("LegL", "Capsule", (-0.11, 0.45, 0), (0.17, 0.45, 0.17), p),
        part("LegR", "Capsule", (0.11, 0.45, 0), (0.17, 0.45, 0.17), p),
        part("ArmL", "Capsule", (-0.29, 1.13, 0), (0.12, 0.32, 0.12), c),
        part("ArmR", "Capsule", (0.29, 1.13, 0), (0.12, 0.32, 0.12), c),
    ]
    return {"name": "Person%d" % i, "transform": {"position": list(pos), "rotation": [0, yaw, 0]},
            "components": [{"type": "ContactShadow", "size": [0.42, 0.34], "strength": 0.6, "groundHeight": pos[1]}],
            "children": kids}


def car(i, pos, yaw, paint):
    def part(name, mesh, lp, sc, col=None, mat=None, rot=(0, 0, 0)):
        r = {"type": "MeshRenderer", "mesh": mesh}
        if col:
            r["color"] = col
        if mat:
            r["material"] = mat
        return {"name": name, "transform": {"position": list(lp), "rotation": list(rot), "scale": list(sc)},
                "components": [r]}
    kids = [
        part("Body", "Box", (0, 0.62, 0), (1.8, 0.7, 4.3), paint),
        part("Cabin", "Box", (0, 1.22, -0.25), (1.6, 0.55, 2.2), "#27303E"),
        part("LightL", "Box", (-0.62, 0.68, 2.16), (0.34, 0.16, 0.05), mat="Materials/HeadLight"),
        part("LightR", "Box", (0.62, 0.68, 2.16), (0.34, 0.16, 0.05), mat="Materials/HeadLight"),
        part("TailL", "Box", (-0.65, 0.72, -2.16), (0.3, 0.14, 0.05), mat="Materials/TailLight"),
        part("TailR", "Box", (0.65, 0.72, -2.16), (0.3, 0.14, 0.05), mat="Materials/TailLight"),
    ]
    for j, (wx, wz) in enumerate(((-0.85, 1.35), (0.85, 1.35), (-0.85, -1.35), (0.85, -1.35))):
        kids.append(part("Wheel%d" % j, "Cylinder", (wx, 0.34, wz), (0.66, 0.12, 0.66), "#15171C", rot=(0, 0, 90)))
    kids.append({"name": "Beam", "transform": {"position": [0, 0.8, 4.0]},
                 "components": [{"type": "PointLight", "color": "#FFF2D0", "intensity": 1.5, "range": 9,
                                 "emissionOf": "Materials/HeadLight"}]})
    return {"name": "Car%d" % i, "transform": {"position": list(pos), "rotation": [0, yaw, 0]},
            "components": [{"type": "ContactShadow", "size": [1.45, 2.9], "strength": 0.75}],
            "children": kids}


def scene():
    objects = [
        {"name": "Main Camera", "tag": "MainCamera",
         "transform": {"position": [0, 19, -6], "rotation": [12, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 50, "clip": [0.3, 400], "backgroundColor": "#BFD9F2"}]},
        {"name": "Sun", "transform": {"rotation": [36, -70, 0]},
         "components": [{"type": "DirectionalLight", "color": "#FFE6C0", "intensity": 1.0}]},
        {"name": "Air", "components": [{"type": "RenderEnvironment", "ambient": "#93A9C9", "ambientGround": "#5C554E",
                                        "nightAmbient": "#27315A", "nightAmbientGround": "#12141C",
                                        "fog": True, "fogStart": 45, "fogEnd": 320}]},
        {"name": "Sky", "components": [{"type": "Sky", "zenith": "#5E93D1", "horizon": "#D3E3EE", "ground": "#8A8F96",
                                        "nightZenith": "#050A1C", "nightHorizon": "#1B2444", "nightGround": "#080A10",
                                        "stars": 700}]},
        street(),
    ]
    objects += lamps()
    spots = [(-22, 41, 90), (-14, 47.2, 180), (-9, 47.6, 270), (-3, 33, 0), (2, 47.0, 90), (6, 32.4, 270),
             (11, 47.8, 200), (15, 33.2, 90), (19, 47.1, 0), (24, 32.8, 180), (-28, 33.1, 90), (28, 47.4, 270)]
    for i, (x, z, yaw) in enumerate(spots):
        objects.append(person(i, (x, 0.16 if z > 31 and (z < 34 or z > 46) else 0.0, z), yaw))
    objects.append(car(0, (-8, 0, 37.2), 90, "#C03A2B"))
    objects.append(car(1, (12, 0, 43.0), 270, "#2E6FD8"))
    return {"objects": objects}


def main():
    png("assets/Sprites/Facade.png", S, S, lambda x, y: facade(x, y))
    png("assets/Sprites/FacadeLit.png", S, S, lambda x, y: facade_lit(x, y))
    png("assets/Sprites/Asphalt.png", 32, 32, lambda x, y: asphalt(x, y))
    mats = {
        "FacadeA": {"color": "#E6C7A6", "texture": "Sprites/Facade", "tiling": [1, 1.5],
                    "emissionTexture": "Sprites/FacadeLit", "emission": "#FF9A3C"},
        "FacadeB": {"color": "#C9D2DE", "texture": "Sprites/Facade", "tiling": [0.75, 2], "offset": [0.25, 0],
                    "emissionTexture": "Sprites/FacadeLit", "emission": "#FFC070"},
        "FacadeC": {"color": "#D7A88A", "texture": "Sprites/Facade", "tiling": [1.25, 1], "offset": [0.5, 0.5],
                    "emissionTexture": "Sprites/FacadeLit", "emission": "#FFB050"},
        "Asphalt": {"color": "#8A8A90", "texture": "Sprites/Asphalt", "tiling": [60, 4]},
        "LampGlow": {"color": "#2A2A30", "emission": "#FFD08A"},
        "Sign": {"color": "#1E2533", "emission": "#30F0FF"},
        "HeadLight": {"color": "#D8D8D0", "emission": "#FFF6DC"},
        "TailLight": {"color": "#6A1010", "emission": "#FF2A2A"},
    }
    os.makedirs("assets/Materials", exist_ok=True)
    for name, m in mats.items():
        with open("assets/Materials/%s.json" % name, "w") as f:
            json.dump(dict({"shader": "Standard"}, **m), f, indent=1)
            f.write("\n")
    os.makedirs("assets/Scenes", exist_ok=True)
    with open("assets/Scenes/BuildSettings.json", "w") as f:
        f.write('{ "scenes": ["Street"] }\n')
    with open("assets/Scenes/Street.json", "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
