// Parsing the scene document, with the place of a number that no double can hold.
#include "scene_reader.h"
#include "maxhost/errors.h"
#include <string>
#include <vector>

namespace maxhost {

namespace {

// The document parser's events pass through here on their way to the document; the lists and
// objects open around the value being read give its JSON pointer, for a number beyond the
// range of a double, which the parser reports without a place.
class PlacedParser {
public:
    PlacedParser(Json& root, const std::string& fileName) : document(root), file(fileName) {}

    bool null() { return Value() && document.null(); }
    bool boolean(bool value) { return Value() && document.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Value() && document.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value() && document.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text)
    {
        return Value() && document.number_float(value, text);
    }
    bool string(Json::string_t& value) { return Value() && document.string(value); }
    bool binary(Json::binary_t& value) { return Value() && document.binary(value); }
    bool start_object(std::size_t size) { return Begin(false) && document.start_object(size); }
    bool end_object() { return End() && document.end_object(); }
    bool start_array(std::size_t size) { return Begin(true) && document.start_array(size); }
    bool end_array() { return End() && document.end_array(); }
    bool key(Json::string_t& name)
    {
        open.back().key = name;
        return document.key(name);
    }
    // The parser's own error, of its own type (a parse_error for a syntax error).
    template <typename Error>
    bool parse_error(std::size_t position, const std::string& token, const Error& error)
    {
        const int kNumberOverflow = 406;
        if (error.id == kNumberOverflow)
            SceneFileError(EXIT_DATAERR, file, Place(), "the number is beyond the range of a float");
        return document.parse_error(position, token, error);
    }

private:
    struct Open {
        bool array;
        size_t count;  // of the list's elements begun
        std::string key;  // of the object's value being read
    };

    // Counts a value begun in a list.
    bool Value()
    {
        if (!open.empty() && open.back().array)
            open.back().count++;
        return true;
    }

    bool Begin(bool array)
    {
        Value();
        open.push_back({array, 0, std::string()});
        return true;
    }

    bool End()
    {
        open.pop_back();
        return true;
    }

    // The place of the value being read: the elements begun, the innermost one not yet.
    std::string Place() const
    {
        std::string place;
        for (size_t i = 0; i < open.size(); ++i) {
            const Open& o = open[i];
            place = o.array ? ItemPath(place, i + 1 < open.size() ? o.count - 1 : o.count)
                            : ChildPath(place, o.key);
        }
        return place.empty() ? "/" : place;
    }

    nlohmann::detail::json_sax_dom_parser<Json> document;
    std::string file;
    std::vector<Open> open;
};

}  // namespace

Json ParseScene(const std::string& text, const std::string& fileName)
{
    Json root;
    PlacedParser parser(root, fileName);
    try {
        Json::sax_parse(text, &parser);
    } catch (const Json::parse_error& error) {
        std::string cause = error.what();
        size_t end = cause.find("] ");
        SceneFileError(EXIT_DATAERR, fileName, "",
                       end == std::string::npos ? cause : cause.substr(end + 2));
    }
    return root;
}

}  // namespace maxhost
