/*
 * Reads the layout attributes of a template element and sets them on a scene object. Anchors and
 * pivot come first, since a margin needs both to work out size and position. The rectangle's
 * setters run last, so a read that throws before them leaves the rectangle as it was.
 */
#include "platform/resources/ObjectLayout.h"

#include <map>

#include "platform/resources/Fields.h"

namespace tarsel {
namespace {

struct Anchors {
  Vec2 min;
  Vec2 max;
};

Anchors ReadAnchors(Fields& fields, std::string_view name) {
  static const std::map<std::string, std::string> kWords{
      {"center", "0.5 0.5"},        {"top", "0.5 1"},
      {"bottom", "0.5 0"},          {"left", "0 0.5"},
      {"right", "1 0.5"},           {"top-left", "0 1"},
      {"top-right", "1 1"},         {"bottom-left", "0 0"},
      {"bottom-right", "1 0"},      {"stretch", "0 0 1 1"},
      {"stretch-x", "0 0.5 1 0.5"}, {"stretch-y", "0.5 0 0.5 1"},
      {"stretch-top", "0 1 1 1"},   {"stretch-bottom", "0 0 1 0"},
      {"stretch-left", "0 0 0 1"},  {"stretch-right", "1 0 1 1"}};
  if (!fields.Has(name)) return {{0.5f, 0.5f}, {0.5f, 0.5f}};
  std::string text;
  fields.Bind(name, text);
  const auto word = kWords.find(text);
  // Text that is no keyword is parsed as numbers itself: "top-left" is looked up as "0 1", while
  // "0.2 0.8" is taken as written.
  const std::vector<float> n = fields.Numbers(word == kWords.end() ? text : word->second);
  // Two numbers give a point, so min and max are equal.
  if (n.size() == 2) return {{n[0], n[1]}, {n[0], n[1]}};
  if (n.size() != 4) fields.Fail("\"" + text + "\" is no " + std::string(name));
  return {{n[0], n[1]}, {n[2], n[3]}};
}

}  // namespace

void ReadObjectLayout(Fields& fields, SceneObject& object) {
  const Anchors anchors = ReadAnchors(fields, "anchor");
  const Vec2 pivot = ReadAnchors(fields, "pivot").min;
  Vec2 position;
  Vec2 size;
  Vec2 scale{1, 1};
  float rotation = 0;
  fields.Bind("pos", position);
  fields.Bind("size", size);
  fields.Bind("scale", scale);
  fields.Bind("rotation", rotation);

  if (fields.Has("margin")) {
    Insets margin;
    fields.Bind("margin", margin);
    // A margin acts only on a stretched axis, replacing its size and position there. With left 10,
    // right 20 and pivot 0.5, size.x is -30 and position.x is 10 - 15 = -5.
    if (anchors.min.x != anchors.max.x) {
      size.x = -margin.left - margin.right;
      position.x = margin.left + size.x * pivot.x;
    }
    if (anchors.min.y != anchors.max.y) {
      size.y = -margin.bottom - margin.top;
      position.y = margin.bottom + size.y * pivot.y;
    }
  }
  if (fields.Has("order")) {
    int order = 0;
    fields.Bind("order", order);
    object.SetSortingOrder(order);
  }

  object.SetAnchorMin(anchors.min);
  object.SetAnchorMax(anchors.max);
  object.SetPivot(pivot);
  object.SetAnchoredPosition(position);
  object.SetSizeDelta(size);
  object.SetScale(scale);
  object.SetRotation(rotation);
}

}  // namespace tarsel
