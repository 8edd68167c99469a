#!/usr/bin/env python3
"""Checks an OpenAPI document against the OpenAPI specification with openapi-spec-validator,
$refs resolved, and prints every fault it finds.

Usage: check_openapi.py FILE    exits 0 when valid, 1 when not, 2 when it cannot check.
Debian does not package the validator; it is the openapi-spec-validator module of the Python
that runs this script.
"""

import json
import sys
from pathlib import Path

try:
    from openapi_spec_validator.shortcuts import get_validator_cls
except ImportError:
    print("check_openapi.py needs the openapi-spec-validator module", file=sys.stderr)
    sys.exit(2)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    path = Path(sys.argv[1])
    try:
        document = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as err:
        print(f"{path}: {err}", file=sys.stderr)
        return 1
    # The validator raises rather than reports for a document of no known version or a $ref
    # that leads nowhere; both are faults of the document.
    try:
        validator = get_validator_cls(document)(document, base_uri=path.resolve().as_uri())
        faults = [f"{'/'.join(str(p) for p in fault.absolute_path) or '(top)'}: {fault.message}"
                  for fault in validator.iter_errors()]
    except Exception as err:
        # A $ref's message quotes the whole document it looked in.
        faults = [f"{type(err).__name__}: {str(err)[:200] or 'no OpenAPI version found'}"]
    for fault in faults:
        print(f"{path}: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"{path}: valid OpenAPI {document['openapi']}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
