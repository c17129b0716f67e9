#pragma once
// Ribbed sheet steel, the skin of sheds, containers and roll-up doors: a flat sheet with
// trapezoid ribs standing out of it at a regular pitch. Built flat-shaded, each rib's two
// slopes catch the light differently, so the sheet reads as corrugated from across a yard.
// Everything is drawn in the builder's frame, the sheet lying in the plane z = 0 and facing +z.
#include "game/world/MeshBuilder.h"

class Cladding {
public:
    // The rib pattern: distance between ribs, width of a rib at its foot, how far it stands out.
    struct Ribs {
        float pitch = 0.6f;
        float width = 0.24f;
        float depth = 0.05f;
    };

    Cladding() = delete;

    // Clads the part of a wall from x0 to x1 and from y0 up to a straight top edge through
    // (x0, top0) and (x1, top1) with upright ribs. Ribs sit on a grid counted from gridOrigin,
    // so that pieces of one wall (between and over gates) line up; ribs that would be cut by
    // the part's side edges are left out.
    static void Upright(MeshBuilder& out, float x0, float x1, float y0, float top0, float top1, const Ribs& ribs,
                        float gridOrigin);
    // The slats of a roll-up door from x0 to x1 and y0 to y1: level strips `pitch` high, each
    // leaning out `depth` at its foot, with a lip where one meets the next.
    static void Slats(MeshBuilder& out, float x0, float x1, float y0, float y1, float pitch, float depth);
    // How many ribs Upright puts between x0 and x1 (for budgets and tests).
    static int RibCount(float x0, float x1, const Ribs& ribs, float gridOrigin);
};
