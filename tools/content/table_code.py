"""Writes the C++ side of the table schemas: a header of enumerations for each table, and the list of all schemas."""

import json

import output
import schema

BANNER = "// Generated from content/tables by tools/content/table_code.py.\n"
RESERVED = {"and", "or", "not", "class", "default", "double", "float", "int", "long", "new", "template", "this"}


def identifier(name):
    return f"{name}_" if name in RESERVED else f"_{name}" if name[0].isdigit() else name


def enumeration(name, members):
    body = "".join(f"    {identifier(member)},\n" for member in members)
    return f"enum class {name} {{\n{body}}};\nconst NameList& NamesOf({name});\n"


def header(table):
    key, column = f"{table.name}Key", f"{table.name}Type"
    return f"""{BANNER}#pragma once

#include "tables/Table.h"

namespace kestrun {{

{enumeration(key, table.keys)}
{enumeration(column, table.columns)}
namespace Tables {{
Table<{key}, {column}> {table.name}();
}}

}} // namespace kestrun
"""


def literal(items, separator):
    return json.dumps(separator.join(items), ensure_ascii=False)


def schemas(tables):
    includes = "".join(f'#include "tables/keys/{table.name}.h"\n' for table in tables)
    entries = "".join(
        f'    {{"{table.name}", "{table.path}", {literal(table.keys, " ")},\n'
        f"     {literal(table.columns, ' ')},\n     {literal(table.columns.values(), chr(10))}}},\n"
        for table in tables)
    functions = "".join(
        f"const NameList& NamesOf({table.name}Key) {{ return TableSchemas()[{index}].keys; }}\n"
        f"const NameList& NamesOf({table.name}Type) {{ return TableSchemas()[{index}].columns; }}\n"
        f"Table<{table.name}Key, {table.name}Type> Tables::{table.name}() {{ return LoadedTable({index}); }}\n"
        for index, table in enumerate(tables))
    return f"""{BANNER}{includes}
namespace kestrun {{

namespace {{
constexpr TableSchema::Source sources[] = {{
{entries}}};
}} // namespace

const std::vector<TableSchema>& TableSchemas() {{
    static const std::vector<TableSchema> schemas(std::begin(sources), std::end(sources));
    return schemas;
}}

{functions}
}} // namespace kestrun
"""


def generate(content):
    tables = list(schema.read(content).values())
    for table in tables:
        yield f"tables/keys/{table.name}.h", header(table)
    yield "tables/TableSchemas.cpp", schemas(tables)


if __name__ == "__main__":
    output.run(generate)
