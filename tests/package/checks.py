"""The tally of a package test script: each check passes or is reported as it
fails, and the end prints the count and gives the exit status."""
import sys


class Checks:
    def __init__(self, name: str):
        self.name = name
        self.passed = 0
        self.failures = []

    def __call__(self, condition: bool, what: str) -> None:
        if condition:
            self.passed += 1
        else:
            self.failures.append(what)
            print("FAIL:", what, file=sys.stderr)

    def finish(self) -> None:
        print(f"{self.name}: {self.passed} passed, {len(self.failures)} failed")
        sys.exit(1 if self.failures else 0)
