"""Copies what the local services hand out: gift codes, notices and web pages."""

import output


def generate(content):
    for file in sorted((content / "services").iterdir()):
        yield f"Services/{file.name}", file.read_bytes()


if __name__ == "__main__":
    output.run(generate)
