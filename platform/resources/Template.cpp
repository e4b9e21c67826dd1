/*
 * Turns template XML into a tree of ObjectTemplates. XmlReader parses text into plain
 * TemplateElements that still hold their ${name} placeholders; the Expand functions then fill in
 * parameters, unroll Repeat, splice in Include and sort each child into a component, component
 * data or a child object. Parsed documents and expanded templates are cached separately, because
 * one document can expand differently for each set of include parameters.
 */
#include "platform/resources/Template.h"

#include <algorithm>

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

constexpr int kMaxIncludeDepth = 16;

/// The values of `${name}`, and which of them were asked for.
struct Parameters {
  std::map<std::string, std::string> values;
  // Filled in by Substitute, so that ExpandInclude can reject an attribute the included document
  // never asks for.
  std::set<std::string> used;
  int depth = 0;
};

bool IsLayoutAttribute(std::string_view name) {
  static constexpr std::array<std::string_view, 10> kNames{
      "name", "anchor", "pivot", "pos", "size", "margin", "scale", "rotation", "active", "order"};
  return std::ranges::find(kNames, name) != kNames.end();
}

class XmlReader {
 public:
  XmlReader(const std::string& xml, std::string file) : xml_(xml), file_(std::move(file)) {}

  TemplateElement Read() {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml_.data(), xml_.size());
    if (!result) {
      TemplateElement{.file = file_, .line = LineAt(result.offset)}.Fail(result.description());
    }
    return Convert(document.document_element());
  }

 private:
  // Offsets only grow, so each line is counted once.
  int LineAt(std::ptrdiff_t offset) {
    // The clamp makes a negative or earlier offset answer the current line and keeps the count
    // inside the text.
    offset = std::clamp(offset, counted_, std::ssize(xml_));
    line_ += static_cast<int>(std::count(xml_.begin() + counted_, xml_.begin() + offset, '\n'));
    counted_ = offset;
    return line_;
  }

  TemplateElement Convert(pugi::xml_node node) {
    // The line is taken before the children are visited, as LineAt needs offsets in document
    // order.
    TemplateElement element{.tag = node.name(), .file = file_, .line = LineAt(node.offset_debug())};
    for (const auto attribute : node.attributes()) element.Set(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
  }

  const std::string& xml_;
  std::string file_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

// Parses a document once and keeps it unexpanded. A missing path is not remembered, so it is
// looked up again next time. Map nodes do not move, so returned pointers stay valid while nested
// includes add documents.
const TemplateElement* FindDocument(const std::string& path) {
  static std::map<std::string, TemplateElement> documents;
  if (!documents.contains(path)) {
    const auto xml = Resources::FindText(path);
    if (!xml) return nullptr;
    documents.emplace(path, XmlReader(*xml, path + ".xml").Read());
  }
  return &documents.at(path);
}

// Replaces placeholders from left to right; a given value beats the default after "=". With no
// value for w, "${w=100} 20" becomes "100 20", while "${w}" fails. Only the first "=" splits, so
// "${a=b=c}" defaults to "b=c".
std::string Substitute(std::string text, const TemplateElement& where, Parameters& parameters) {
  for (size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at)) {
    const size_t end = text.find('}', at);
    if (end == std::string::npos) where.Fail("\"${\" is not closed");
    const std::string inner = text.substr(at + 2, end - at - 2);
    const size_t equals = inner.find('=');
    const std::string name = inner.substr(0, equals);
    const auto given = parameters.values.find(name);
    const bool isGiven = given != parameters.values.end();
    if (!isGiven && equals == std::string::npos) where.Fail("no value for ${" + name + "}");
    const std::string value = isGiven ? given->second : inner.substr(equals + 1);
    parameters.used.insert(name);
    text.replace(at, end + 1 - at, value);
    // Skips the inserted value, so a "${" inside it is not expanded again and cannot loop forever.
    at += value.size();
  }
  return text;
}

/// The element without its children, parameters filled in.
TemplateElement Head(const TemplateElement& element, Parameters& parameters) {
  TemplateElement head{.tag = element.tag, .file = element.file, .line = element.line};
  for (const auto& [name, value] : element.attributes) {
    head.attributes.push_back({name, Substitute(value, element, parameters)});
  }
  return head;
}

TemplateElement Whole(const TemplateElement& element, Parameters& parameters) {
  TemplateElement whole = Head(element, parameters);
  for (const auto& child : element.children) whole.children.push_back(Whole(child, parameters));
  return whole;
}

ObjectTemplate ExpandObject(const TemplateElement& element, Parameters& parameters);
void ExpandContent(const TemplateElement& element, Parameters& parameters, ObjectTemplate& into);

void ExpandRepeat(const TemplateElement& repeat, Parameters& parameters, ObjectTemplate& into) {
  const TemplateElement head = Head(repeat, parameters);
  const std::string* text = head.Find("count");
  // Stays -1 when the count is missing or no number, which the check below rejects; 0 is valid and
  // yields nothing.
  int count = -1;
  if (text) std::from_chars(text->data(), text->data() + text->size(), count);
  if (count < 0) repeat.Fail("Repeat needs a count");
  // An inner Repeat overwrites i and n, so the outer values are put back for what follows it.
  const auto outerValues = parameters.values;
  for (int i = 0; i < count; ++i) {
    parameters.values["i"] = std::to_string(i);
    parameters.values["n"] = std::to_string(i + 1);
    ExpandContent(repeat, parameters, into);
  }
  parameters.values = outerValues;
}

void ExpandContent(const TemplateElement& element, Parameters& parameters, ObjectTemplate& into) {
  for (const TemplateElement& child : element.children) {
    if (child.tag == "Repeat") {
      ExpandRepeat(child, parameters, into);
    } else if (std::islower(static_cast<unsigned char>(child.tag.front()))) {
      // Lower-case elements are data for the object's first component, so one must already exist
      // at this point.
      if (into.components.empty()) child.Fail("<" + child.tag + "> belongs inside a component");
      into.components.front().children.push_back(Whole(child, parameters));
    } else if (child.Find("name") || child.tag == "Include" || child.tag == "Object") {
      into.children.push_back(std::make_shared<ObjectTemplate>(ExpandObject(child, parameters)));
    } else {
      // Whole would copy a named child as plain data and no object would come of it, so it is
      // refused.
      for (const auto& inner : child.children) {
        if (inner.Find("name")) child.Fail("only an element with a name can hold objects");
      }
      into.components.push_back(Whole(child, parameters));
    }
  }
}

ObjectTemplate ExpandInclude(const TemplateElement& include, int depth) {
  const std::string* path = include.Find("prefab");
  if (!path) include.Fail("Include needs a prefab");
  // Expansion recurses through the unexpanded documents, so a cycle would never end. The outermost
  // document has depth 0, so 16 nested includes pass and the 17th fails.
  if (depth >= kMaxIncludeDepth) include.Fail("\"" + *path + "\" includes itself");
  const TemplateElement* document = FindDocument(*path);
  if (!document) include.Fail("missing template \"" + *path + "\"");

  Parameters parameters{.depth = depth + 1};
  // The included document sees only these attributes, not the includer's parameters; Head has
  // already filled those into the values.
  for (const auto& [name, value] : include.attributes) parameters.values[name] = value;
  ObjectTemplate object = ExpandObject(*document, parameters);
  // This must follow the expansion, which fills in `used`. Layout attributes override those of the
  // included root; of the rest, all but prefab must have been used.
  for (const auto& [name, value] : include.attributes) {
    if (IsLayoutAttribute(name)) {
      object.layout.Set(name, value);
    } else if (name != "prefab" && !parameters.used.contains(name)) {
      include.Fail(fmt::format("\"{}\" has no parameter \"{}\"", *path, name));
    }
  }
  return object;
}

// An Image element with pos and color gives pos to the layout and color to an Image component; an
// Object element keeps every attribute in the layout and adds no component.
ObjectTemplate SplitObject(const TemplateElement& head) {
  ObjectTemplate object{.layout = {.tag = head.tag, .file = head.file, .line = head.line}};
  TemplateElement component = object.layout;
  const bool isPlain = head.tag == "Object";
  for (const auto& attribute : head.attributes) {
    (isPlain || IsLayoutAttribute(attribute.name) ? object.layout : component)
        .attributes.push_back(attribute);
  }
  if (!isPlain) object.components.push_back(std::move(component));
  return object;
}

ObjectTemplate ExpandObject(const TemplateElement& element, Parameters& parameters) {
  const TemplateElement head = Head(element, parameters);
  ObjectTemplate object =
      head.tag == "Include" ? ExpandInclude(head, parameters.depth) : SplitObject(head);
  // Runs for an Include too: its own children are expanded with the includer's parameters and
  // added after the included content.
  ExpandContent(element, parameters, object);
  return object;
}

std::shared_ptr<const ObjectTemplate> ExpandDocument(const TemplateElement& document) {
  // A document loaded on its own has no parameters, so a placeholder without a default fails.
  Parameters none;
  return std::make_shared<ObjectTemplate>(ExpandObject(document, none));
}

}  // namespace

const std::string* TemplateElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &TemplateAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void TemplateElement::Set(const std::string& name, const std::string& value) {
  std::erase_if(attributes, [&](const auto& attribute) { return attribute.name == name; });
  attributes.push_back({name, value});
}

void TemplateElement::Fail(const std::string& message) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", file, line, message));
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(const std::string& xml,
                                                            const std::string& name) {
  return ExpandDocument(XmlReader(xml, name).Read());
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  const TemplateElement* document = FindDocument(std::string(path));
  if (!document) throw std::runtime_error(fmt::format("missing template \"{}\"", path));
  // Expansion runs before emplace, so a template that fails is not cached.
  return loaded.emplace(path, ExpandDocument(*document)).first->second;
}

}  // namespace tarsel
