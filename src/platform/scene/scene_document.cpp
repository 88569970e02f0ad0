/*
 * Turns a scene file and its includes into one tree of plain objects with every template expanded.
 * It works in two passes over a Reader: Take parses the files depth first and gathers materials,
 * templates and objects, then Expand turns each gathered object into SceneNodes. Expansion must
 * wait until all files are taken in, since an object may use a template from any of them. Faults
 * travel up as Fail results, and the first one ends the load.
 */
#include "platform/scene/scene_document.h"

#include <map>
#include <set>

#include "platform/core/data_file.h"
#include "platform/scene/scene_document_impl.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Counts steps of expansion: both going down to a child and going from a use to its template's
// body add one. Depth 32 still passes and 33 is refused, which is what ends a template that uses
// itself.
constexpr int kMaxNesting = 32;

bool OneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

// A template as stored, before any substitution; params holds the declared parameters with their
// default values.
struct Template {
  Json body;  // an object, or {"objects": [...]} for several roots
  Json params = Json::object();
  std::string file;
};

// Takes in a scene file and everything it includes, then expands its objects.
class Reader {
 public:
  explicit Reader(fs::path dir) : dir_(std::move(dir)) {}

  // Takes in one file and, through TakeParts, its includes. `text` is the content when the caller
  // has it already; null means reading `file` from the scene folder.
  Status Take(const std::string& file, const std::string* text) {
    // Must come before the seen_ check: a file that is still open has been seen too, so the other
    // order would pass over a cycle in silence. If a.json includes b.json and b.json includes
    // a.json, the fault shows a.json -> b.json -> a.json.
    for (const std::string& open : stack_) {
      if (open == file) {
        std::string chain;
        for (const std::string& f : stack_) chain += f + " -> ";
        return Fail(file + ": include cycle: " + chain + file);
      }
    }
    if (!seen_.insert(file).second) return {};  // taken in already, through another include
    std::string content;
    if (text) {
      content = *text;
    } else if (auto read = ReadFile(file); !read) {
      return Fail(read.error());
    } else {
      content = std::move(*read);
    }
    auto parsed = ParseJson(content, file);
    if (!parsed) return Fail(parsed.error());
    const Json& doc = *parsed;
    if (!doc.is_object()) return Fail(file + ": expected an object at the top of the file");
    for (const auto& [key, value] : doc.items()) {
      if (!OneOf(key, {"include", "materials", "templates", "objects"}))
        return Fail(file + ": unknown key \"" + key + "\" at the top of the file");
    }
    // On the stack just while its parts are taken, so two files may include the same third one
    // without that counting as a cycle.
    stack_.push_back(file);
    Status s = TakeParts(file, doc);
    stack_.pop_back();
    return s;
  }

  // Call after Take has succeeded. One entry of objects_ can give several roots, when it uses a
  // template that holds several objects; roots keep the order in which the objects were gathered.
  Result<std::vector<SceneNode>> Expand() {
    std::vector<SceneNode> roots;
    for (const auto& [object, file] : objects_) {
      auto expanded = ExpandObject(object, file, "", 0);
      if (!expanded) return Fail(expanded.error());
      for (Json& o : *expanded) {
        auto node = ToNode(o, file, "");
        if (!node) return Fail(node.error());
        roots.push_back(std::move(*node));
      }
    }
    return roots;
  }

  Json materials = Json::object();

 private:
  // A scene reads nothing from outside its folder, links resolved, and nothing but regular
  // files of a bounded size: no device or system file (/dev/zero, say) can stall or exhaust a
  // start.
  Result<std::string> ReadFile(const std::string& file) const {
    Result<std::string> text = ReadDataFile(dir_, file, SceneDocument::kMaxFileBytes);
    if (!text) return Fail(file + ": " + text.error());
    return text;
  }

  // Includes go first, so the file's own materials and templates replace included ones of the same
  // name, and a later include replaces an earlier one. Objects add up instead: the included ones
  // come before the file's own.
  Status TakeParts(const std::string& file, const Json& doc) {
    if (doc.contains("include")) {
      const Json& inc = doc["include"];
      if (!inc.is_array()) return Fail(file + ": include: expected an array of file names");
      for (const Json& f : inc) {
        if (!f.is_string()) return Fail(file + ": include: expected an array of file names");
        const std::string name = f.get<std::string>();
        // An include names a file of the scene folder by its path from there.
        if (!NamesAFileInside(name))
          return Fail(file + ": include: \"" + name + "\" is not a path inside the scene folder");
        if (Status s = Take(name, nullptr); !s) return s;
      }
    }
    if (doc.contains("materials")) {
      if (!doc["materials"].is_object()) return Fail(file + ": materials: expected an object");
      for (const auto& [name, m] : doc["materials"].items()) materials[name] = m;
    }
    if (doc.contains("templates")) {
      if (!doc["templates"].is_object()) return Fail(file + ": templates: expected an object");
      for (const auto& [name, body] : doc["templates"].items()) {
        if (!body.is_object()) return Fail(file + ": templates: " + name + ": expected an object");
        Template t{body, Json::object(), file};
        if (body.contains("params")) {
          if (!body["params"].is_object())
            return Fail(file + ": templates: " + name + ": params: expected an object");
          t.params = body["params"];
          // ExpandObject refuses keys it does not know, so "params" has to leave the body before
          // it is expanded.
          t.body.erase("params");
        }
        templates_[name] = std::move(t);
      }
    }
    if (doc.contains("objects")) {
      if (!doc["objects"].is_array()) return Fail(file + ": objects: expected an array");
      // Kept with its file, so that faults found during expansion can still name where the object
      // was written.
      for (const Json& o : doc["objects"]) objects_.emplace_back(o, file);
    }
    return {};
  }

  // An object is named by its name, or by the template it uses until the template names it.
  static std::string Join(const std::string& path, const Json& object) {
    std::string name = "?";
    for (const char* key : {"name", "use"}) {
      if (object.is_object() && object.contains(key) && object[key].is_string()) {
        name = object[key].get<std::string>();
        break;
      }
    }
    return path.empty() ? name : path + "/" + name;
  }

  // Replaces "$name" values, and "${name}" inside strings, by the template's parameters.
  static Status Substitute(Json& value, const Json& params, const std::string& where) {
    if (value.is_string()) {
      const std::string s = value.get<std::string>();
      // A string that is wholly "$name" takes the parameter's value with its JSON type, so with n
      // = 3 "$n" becomes the number 3, while "${n}" becomes the string "3". The value put in is
      // not searched for parameters again.
      if (s.size() > 1 && s[0] == '$' && s[1] != '{') {
        const std::string name = s.substr(1);
        if (!params.contains(name)) return Fail(where + ": no parameter \"" + name + "\"");
        value = params[name];
        return {};
      }
      std::string out;
      size_t at = 0;
      while (true) {
        // With n = 3, "gun${n}x" has open = 3 and close = 6: "gun" and "3" go to out, at becomes
        // 7, and the rest "x" is added after the loop. A "${" without a closing brace ends the
        // loop and stays as written.
        const size_t open = s.find("${", at);
        if (open == std::string::npos) break;
        const size_t close = s.find('}', open);
        if (close == std::string::npos) break;
        const std::string name = s.substr(open + 2, close - open - 2);
        if (!params.contains(name)) return Fail(where + ": no parameter \"" + name + "\"");
        const Json& p = params[name];
        out += s.substr(at, open - at) + (p.is_string() ? p.get<std::string>() : p.dump());
        at = close + 1;
      }
      if (at > 0) value = out + s.substr(at);
      return {};
    }
    // Goes into the values; the keys of an object are left as they are.
    if (value.is_array() || value.is_object()) {
      for (auto& element : value)
        if (Status s = Substitute(element, params, where); !s) return s;
    }
    return {};
  }

  // Lays `patch` over `target`: components merge field by field, children are added, and every
  // other key replaces the target's.
  Status LayOver(Json& target, const Json& patch, const std::string& file, const std::string& path,
                 int depth) {
    for (const auto& [key, value] : patch.items()) {
      if (OneOf(key, {"use", "with", "override"})) continue;
      if (key == "components") {
        if (!value.is_object())
          return Fail(file + ": " + path + ": components: expected an object");
        Json& mine = target["components"];
        // Indexing creates a null when the key is absent; this makes it an object to merge into.
        // The same is done for each component type below.
        if (!mine.is_object()) mine = Json::object();
        for (const auto& [type, fields] : value.items()) {
          if (!fields.is_object())
            return Fail(file + ": " + path + ": " + type + ": expected an object of fields");
          Json& into = mine[type];
          if (!into.is_object()) into = Json::object();
          // The merge stops at the field: {"size": 1, "speed": 2} under {"size": [3, 4]} gives
          // size [3, 4] and keeps speed 2, but an array or object value is replaced whole.
          for (const auto& [field, v] : fields.items()) into[field] = v;
        }
      } else if (key == "children") {
        if (Status s = AddChildren(target, value, file, path, depth); !s) return s;
      } else {
        target[key] = value;
      }
    }
    return {};
  }

  // Expands `children` and adds them to the target's.
  Status AddChildren(Json& target, const Json& children, const std::string& file,
                     const std::string& path, int depth) {
    if (!children.is_array()) return Fail(file + ": " + path + ": children: expected an array");
    Json& kids = target["children"];
    if (!kids.is_array()) kids = Json::array();
    for (const Json& child : children) {
      // One child may expand to several objects or none, so the results are added to the list one
      // by one.
      auto expanded = ExpandObject(child, file, path, depth + 1);
      if (!expanded) return Fail(expanded.error());
      for (Json& c : *expanded) kids.push_back(std::move(c));
    }
    return {};
  }

  // Finds a child by a path of names relative to `object`, or returns null. Among children with
  // the same name the first is taken. The result points into the tree, so it holds until a list of
  // children above it changes.
  static Json* FindDescendant(Json& object, const std::string& path) {
    Json* node = &object;
    size_t start = 0;
    // For "Body/Arm" the first pass has slash = 4 and part "Body", the second starts at 5, finds
    // "Arm" and stops. A trailing slash leaves an empty last part, which is looked up like any
    // other name.
    while (start <= path.size()) {
      const size_t slash = path.find('/', start);
      const std::string part =
          path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      Json* next = nullptr;
      if (node->contains("children")) {
        for (Json& child : (*node)["children"]) {
          if (child.contains("name") && child["name"] == part) {
            next = &child;
            break;
          }
        }
      }
      if (!next) return nullptr;
      node = next;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return node;
  }

  // A list of one, moved in: a braced list would copy the whole subtree.
  static std::vector<Json> One(Json&& object) {
    std::vector<Json> list;
    list.push_back(std::move(object));
    return list;
  }

  // Returns the object with its templates applied all the way down, as a list because a template
  // can stand for several objects. An object without "use" keeps its keys and has its children
  // expanded. Otherwise the template's body is copied, filled with parameters and expanded, then
  // the object's own keys are laid over it, and last its overrides.
  Result<std::vector<Json>> ExpandObject(const Json& object, const std::string& file,
                                         const std::string& parentPath, int depth) {
    const std::string path = Join(parentPath, object);
    if (depth > kMaxNesting)
      return Fail(file + ": " + path + ": objects nest too deep (a template that uses itself?)");
    if (!object.is_object()) return Fail(file + ": " + path + ": expected an object");
    for (const auto& [key, value] : object.items()) {
      if (!OneOf(key, {"name", "tag", "active", "layer", "prefab", "position", "rotation", "scale",
                       "lookAt", "components", "children", "use", "with", "override"}))
        return Fail(file + ": " + path + ": unknown key \"" + key + "\"");
    }
    if (!object.contains("use")) {
      if (object.contains("with") || object.contains("override"))
        return Fail(file + ": " + path + ": \"with\" and \"override\" need \"use\"");
      // Its own keys, then its children expanded one by one: copying the whole subtree at
      // every level would cost the depth of the tree over again.
      Json out = Json::object();
      for (const auto& [key, value] : object.items())
        if (key != "children") out[key] = value;
      if (object.contains("children")) {
        if (Status s = AddChildren(out, object["children"], file, path, depth); !s)
          return Fail(s.error());
      }
      return One(std::move(out));
    }

    if (!object["use"].is_string()) return Fail(file + ": " + path + ": use: expected a name");
    const std::string name = object["use"].get<std::string>();
    auto found = templates_.find(name);
    if (found == templates_.end())
      return Fail(file + ": " + path + ": no template named \"" + name + "\"");
    const Template& t = found->second;
    // Starts from the defaults; "with" may replace a declared parameter but not add one, so a
    // misspelt name is a fault.
    Json params = t.params;
    if (object.contains("with")) {
      if (!object["with"].is_object())
        return Fail(file + ": " + path + ": with: expected an object");
      for (const auto& [key, value] : object["with"].items()) {
        if (!params.contains(key))
          return Fail(file + ": " + path + ": template " + name + " has no parameter \"" + key +
                      "\"");
        params[key] = value;
      }
    }
    // A copy, because Substitute writes in place and the template may be used again. Substituting
    // before expansion lets the body pass its parameters on: {"use": "Wheel", "with": {"size":
    // "$size"}} gets the outer size.
    Json body = t.body;
    if (Status s = Substitute(body, params, file + ": " + path + ": template " + name); !s)
      return Fail(s.error());

    if (body.contains("objects")) {
      for (const auto& [key, value] : object.items()) {
        if (!OneOf(key, {"use", "with"}))
          return Fail(file + ": " + path + ": template " + name +
                      " holds several objects: only \"with\" can be given");
      }
      std::vector<Json> all;
      // The objects take the place of the one that used the template, hence parentPath and not
      // path. Keys such as a position would not say which of them they belong to, so they are
      // refused above.
      for (const Json& o : body["objects"]) {
        auto expanded = ExpandObject(o, file, parentPath, depth + 1);
        if (!expanded) return Fail(expanded.error());
        for (Json& e : *expanded) all.push_back(std::move(e));
      }
      return all;
    }

    auto expanded = ExpandObject(body, file, parentPath, depth + 1);
    if (!expanded) return Fail(expanded.error());
    // The steps below need a single target, so a body that itself uses a template of several
    // objects cannot stand here.
    if (expanded->size() != 1) return Fail(file + ": " + path + ": template " + name + " is empty");
    Json out = std::move(expanded->front());
    if (Status s = LayOver(out, object, file, path, depth); !s) return Fail(s.error());
    if (object.contains("override")) {
      if (!object["override"].is_object())
        return Fail(file + ": " + path + ": override: expected an object");
      for (const auto& [childPath, patch] : object["override"].items()) {
        // Looked up afresh for each patch, in file order: an earlier patch may have renamed
        // children or added some, and adding can move the list that an older pointer led into.
        Json* target = FindDescendant(out, childPath);
        if (!target) return Fail(file + ": " + path + ": override: no child \"" + childPath + "\"");
        if (!patch.is_object() || patch.contains("use") || patch.contains("override"))
          return Fail(file + ": " + path + ": override: " + childPath +
                      ": expected an object without \"use\" or \"override\"");
        if (Status s = LayOver(*target, patch, file, path + "/" + childPath, depth); !s)
          return Fail(s.error());
      }
    }
    return One(std::move(out));
  }

  // Splits an expanded object into its keys and its child nodes, consuming it. The name is checked
  // here and not earlier, because it may come from a template.
  static Result<SceneNode> ToNode(Json& object, const std::string& file,
                                  const std::string& parentPath) {
    const std::string path = Join(parentPath, object);
    if (!object.contains("name") || !object["name"].is_string() ||
        object["name"].get<std::string>().empty())
      return Fail(file + ": " + path + ": an object needs a \"name\"");
    SceneNode node{Json::object(), file, {}};
    // Moved out before the erase, so that the subtree is not copied and the keys hold no children.
    Json children = object.contains("children") ? std::move(object["children"]) : Json::array();
    object.erase("children");
    node.keys = std::move(object);
    for (Json& child : children) {
      auto c = ToNode(child, file, path);
      if (!c) return Fail(c.error());
      node.children.push_back(std::move(*c));
    }
    return node;
  }

  fs::path dir_;
  std::map<std::string, Template> templates_;
  // Each object with the file that wrote it, in the order taken in.
  std::vector<std::pair<Json, std::string>> objects_;
  std::set<std::string> seen_;
  std::vector<std::string> stack_;
};

// The Reader lives for one call and holds all the state gathered along the way, so loads running
// side by side, as in SceneCatalog::ReadAll, do not share one.
Result<SceneDocument::Impl> Read(const fs::path& dir, const std::string& file,
                                 const std::string* text) {
  Reader reader(dir);
  if (Status s = reader.Take(file, text); !s) return Fail(s.error());
  auto roots = reader.Expand();
  if (!roots) return Fail(roots.error());
  SceneDocument::Impl impl;
  impl.file = file;
  impl.materials = std::move(reader.materials);
  impl.roots = std::move(*roots);
  return impl;
}

}  // namespace

Result<SceneDocument> SceneDocument::Load(const fs::path& dir, const std::string& file) {
  auto impl = Read(dir, file, nullptr);
  if (!impl) return Fail(impl.error());
  return SceneDocument(std::make_shared<const Impl>(std::move(*impl)));
}

// `name` stands for the text in faults and in the cycle check; files it includes are still read
// from `dir`.
Result<SceneDocument> SceneDocument::Parse(const fs::path& dir, const std::string& name,
                                           const std::string& text) {
  auto impl = Read(dir, name, &text);
  if (!impl) return Fail(impl.error());
  return SceneDocument(std::make_shared<const Impl>(std::move(*impl)));
}

}  // namespace engine
