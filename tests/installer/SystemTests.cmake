# Tests of the installer system layer.
