#pragma once
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <string>

// Many outlined texts of one size drawn in two draws (the outlines, then
// the letters), from the font's own glyph pictures: what sf::Text draws,
// but without two draws per text. A software renderer pays for every draw.
struct GlyphBatch {
    const sf::Font& font;
    unsigned size;
    float outlineThickness;
    sf::VertexArray outlines{sf::Triangles};
    sf::VertexArray letters{sf::Triangles};
};

// The width of a line of text at the batch's size (kerning included).
float glyphLineWidth(const GlyphBatch& batch, const std::string& text);
// A line whose pen starts at `pen` (sf::Text's position), in its colours.
void addGlyphLine(GlyphBatch& batch, const std::string& text, sf::Vector2f pen, sf::Color fill,
                  sf::Color outline);
// One character, for lines whose letters each move and colour on their own.
void addGlyph(GlyphBatch& batch, sf::Uint32 character, sf::Vector2f pen, sf::Color fill, sf::Color outline);
void drawGlyphBatch(const GlyphBatch& batch, sf::RenderTarget& target);
