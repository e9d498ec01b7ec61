#pragma once

#include "services/exchange_record.h"

#include <QByteArrayView>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace hobwright {

// Reads the usual exchange JSON at the speed of simdjson, fed a chunk at a time: a document that
// is an object with one "recipes" array of recipe objects whose values are all of the types the
// importer takes, and a timer in range. Its own scanner finds the array's elements, which
// simdjson parses and checks a batch at a time (so that memory does not grow with the list), and
// the rest of the document is parsed and checked at the end.
//
// Whatever else a document holds (text that is not JSON, a NUL byte, a key written with escapes
// where "recipes" may stand, "recipes" given twice or not as an array, a recipe the importer
// refuses, a huge element) throws Irregular, and is for RecipeJsonReader to read from the start,
// which words the problems. The recipes handed over by then are the first ones that reader gives,
// in the same order: a recipe is handed over only once the text before the list and the elements
// up to it have been parsed.
class RecipeJsonReaderFast {
public:
    struct Irregular {};

    using TakeRecord = std::function<void(const ExchangeRecord&)>;
    using TakeRecipe = std::function<void(Recipe&&)>;

    // Recipes whose labels are ASCII come as records (their names live until the call returns);
    // any other as a recipe.
    RecipeJsonReaderFast(TakeRecord takeRecord, TakeRecipe takeRecipe);
    ~RecipeJsonReaderFast();
    RecipeJsonReaderFast(const RecipeJsonReaderFast&) = delete;
    RecipeJsonReaderFast& operator=(const RecipeJsonReaderFast&) = delete;

    // The document's next bytes: valid UTF-8, a byte order mark already taken off.
    void feed(QByteArrayView text);
    // After the last bytes: checks the document around the list.
    void finish();

private:
    enum class Phase { beforeList, inList, afterList };

    void scanOutsideList(QByteArrayView text, qsizetype& at);
    void checkTextBeforeList();
    void scanList(QByteArrayView text, qsizetype& at);
    void endElement(bool lastOfList);
    void readBatch();

    struct Parser;
    std::unique_ptr<Parser> _parser;
    TakeRecord _takeRecord;
    TakeRecipe _takeRecipe;
    Phase _phase = Phase::beforeList;
    // Outside strings and inside: the scanner's state, kept across chunks.
    int _depth = 0;
    bool _inString = false;
    bool _escaped = false;
    bool _stringHasEscape = false;
    // Before the list: the raw text of the string being read at the top level, whether the last
    // one was "recipes", and whether a colon followed it.
    std::string _topString;
    bool _lastStringIsRecipes = false;
    bool _listIsNext = false;
    // The document without the list's elements, and the elements not yet read, as one array.
    std::string _outside;
    std::string _batch;
    bool _elementHasText = false;
    std::size_t _elements = 0;
};

} // namespace hobwright
